/*
 * Drives a component's callbacks from a few flags. `SetEnabled` and `Retire` change a flag and
 * leave it to `Refresh` to compare the wanted state with `running`, so repeating a call brings no
 * second `OnEnable` or `OnDisable`.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyImmediate() {
    if (retired)
        return;
    Retire();
    EndLife();
    object->Bury(*this);
}

std::string Component::DebugName() const {
    return fmt::format("{} ({})", object ? object->Path() : "", Owner::DebugName());
}

void Component::Call(void (Component::*callback)()) {
    Log::Guard([&] { (this->*callback)(); }, [&] { return DebugName(); });
}

void Component::Wake() {
    if (awake || retired || !object->IsActiveInHierarchy())
        return;
    awake = true;
    Call(&Component::Awake);
}

void Component::Refresh() {
    const bool shouldRun = awake && enabled && !retired && object->IsActiveInHierarchy();
    if (shouldRun == running)
        return;
    running = shouldRun;
    // Stopping leaves `listed` set here, so a component that is switched off and on again is not
    // added twice.
    if (running && !std::exchange(listed, true))
        World::Current().updating.push_back(this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    if (std::exchange(retired, true))
        return;
    // With `retired` set this can only stop the component, so `OnDisable` comes before
    // `OnDestroy`.
    Refresh();
    if (awake)
        Call(&Component::OnDestroy);
}

} // namespace Engine
