/*
 * Opens and closes a loaded scene through one state block that all copies share, so an activation
 * asked of one copy is seen by the others. The stored activation task is what unloading and both
 * queries go by.
 */
#include "foundation/assets/SceneInstance.h"

namespace Brevant {
namespace {

Task<> UnloadOnceOpen(Task<Ref<Scene>> activation) {
    co_await SceneLoader::Current().Unload(co_await activation);
}

} // namespace

SceneInstance::SceneInstance(std::shared_ptr<ObjectTemplate> contents, LoadSceneMode mode)
    : state(std::make_shared<State>(State{std::move(contents), mode, std::nullopt})) {}

Task<Ref<Scene>> SceneInstance::ActivateAsync() const {
    if (!state)
        throw std::logic_error("There is no scene to activate");
    // The contents are moved out, so this may run only once; later calls get the stored task.
    if (!state->activation)
        state->activation = SceneLoader::Current().Activate(std::move(state->contents), state->mode);
    return *state->activation;
}

Task<> SceneInstance::UnloadAsync() const {
    return state && state->activation && !HasClosed() ? UnloadOnceOpen(*state->activation) : Task<>();
}

Ref<Scene> SceneInstance::GetScene() const {
    const bool opened = state && state->activation && state->activation->IsDone() && !state->activation->IsFailed();
    return opened ? state->activation->Result() : nullptr;
}

// Also true after a failed activation, since `GetScene` is empty then.
bool SceneInstance::HasClosed() const {
    return state && state->activation && state->activation->IsDone() && !GetScene();
}

} // namespace Brevant
