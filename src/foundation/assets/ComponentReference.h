#pragma once

#include "foundation/assets/IGameAssets.h"
#include "foundation/utilities/InjectionUtils.h"

namespace Brevant {

/// Names an object template that carries a `T`.
template <std::derived_from<Component> T>
struct ComponentReference : AssetReference {
    Task<Ref<T>> InstantiateAsync(Vector3 position, Quaternion rotation, Ref<SceneObject> parent = {}) const {
        return ComponentOf(Assets().InstantiateAsync(ValidKey(), position, rotation, std::move(parent)));
    }

    /// The template's placement is taken as local to `parent`, or else as a place in the world.
    Task<Ref<T>> InstantiateAsync(Ref<SceneObject> parent, bool instantiateInWorldSpace = false) const {
        return ComponentOf(Assets().InstantiateAsync(ValidKey(), std::move(parent), instantiateInWorldSpace));
    }

    void ReleaseInstance(const Task<Ref<T>>& handle) const {
        if (const Ref<T> component = handle.Result())
            Assets().DestroyAssetInstance(component->Object());
    }

    static std::optional<ComponentReference> Parse(std::string_view text) {
        return ComponentReference{{std::string(text)}};
    }

private:
    static IGameAssets& Assets() { return InjectionUtils::GetCurrentContainer().Resolve<IGameAssets>(); }
    static Task<Ref<T>> ComponentOf(Task<Ref<SceneObject>> object) { co_return (co_await object)->template Get<T>(); }
};

} // namespace Brevant
