/*
 * Holds one base camera and an ordered list of the other stackers in state shared across the app.
 * A base that is enabled takes over that state and rebuilds the list from the stackers in the
 * current world. Any other stacker adds itself through the base when it is enabled; with no base
 * yet, it is left for the base's own rebuild to find. Disabling the current base clears both the
 * base and the list.
 */
#include "screenflow/utilities/CameraStacker.h"

#include "engine/core/Log.h"
#include "engine/core/PerApp.h"
#include "engine/scene/World.h"

namespace Brevant {
namespace {

struct CameraStack {
    Ref<CameraStacker> base;
    std::vector<Ref<CameraStacker>> stackers;
};

CameraStack& Stack() {
    CameraStack& stack = PerApp<CameraStack>();
    // Entries that have become null are dropped on each access, so callers can read the list
    // without checking for them.
    std::erase(stack.stackers, nullptr);
    return stack;
}

} // namespace

Ref<CameraStacker> CameraStacker::BaseCamera() {
    return Stack().base;
}

std::vector<Ref<CameraStacker>> CameraStacker::CameraStackers() {
    return Stack().stackers;
}

void CameraStacker::UpdateCameraStack() {
    RequireBase();
    Stack().stackers.clear();
    for (const Ref<CameraStacker>& other : World::Current().FindAll<CameraStacker>()) {
        if (other.TryGet() != this && (other->curCamera || other->Object().TryGet<Camera>()))
            AddToCameraStack(*other);
    }
}

void CameraStacker::AddToCameraStack(CameraStacker& stacker) {
    RequireBase();
    auto& stackers = Stack().stackers;
    if (std::ranges::find(stackers, Ref<CameraStacker>(stacker)) != stackers.end())
        return;
    const auto order = [](const Ref<CameraStacker>& other) { return other->orderInCameraStack; };
    // The upper bound places a stacker after those of equal order: with 0, 1, 1, 2 in the list, a
    // new 1 goes in before the 2.
    stackers.emplace(std::ranges::upper_bound(stackers, stacker.orderInCameraStack, {}, order), stacker);
}

void CameraStacker::OnEnable() {
    if (!curCamera)
        curCamera = Object().TryGet<Camera>();
    if (isBaseCameraStack) {
        if (BaseCamera())
            Log::Warning("Have 2 camera base on scene");
        Stack().base = this;
        UpdateCameraStack();
    } else if (BaseCamera()) {
        BaseCamera()->AddToCameraStack(*this);
    }
}

void CameraStacker::OnDisable() {
    if (BaseCamera().TryGet() == this)
        Stack() = {};
}

void CameraStacker::RequireBase() const {
    if (!isBaseCameraStack)
        throw std::logic_error("Camera stack should be updated by the base camera!");
}

} // namespace Brevant
