/*
 * Moves a child along one axis, driven by a glide, a drag or leftover velocity. Each late update
 * picks one of these, in that order, then writes the position to the child's offset. Dragging sets
 * only the position; the updates measure the velocity from it, and that is what coasting starts
 * with on release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr double friction = 2.5;
constexpr double spring = 14;
constexpr double velocitySmoothing = 25;

/// How much of a drag beyond an end is followed.
constexpr double stretch = 0.35;
constexpr double restingSpeed = 5;
constexpr double wheelStep = 90;

} // namespace

void ScrollView::SetScrollPosition(double target) {
    StopScrolling();
    lastPosition = position = Clamped(target);
    ShowContent();
}

void ScrollView::GlideTo(double target, float seconds) {
    if (seconds <= 0)
        return SetScrollPosition(target);
    StopScrolling();
    glide = Glide{position, Clamped(target), seconds};
}

void ScrollView::StopScrolling() {
    glide.reset();
    grab.reset();
    velocity = 0;
}

void ScrollView::ShowContent() {
    if (content)
        content->offset[Axis()] = static_cast<float>(horizontal ? -position : position);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::DeltaTime(TimeMode::Unscaled);
    if (glide) {
        glide->elapsed += seconds;
        // The smoothstep stops at 1, so a last frame that runs past the end still lands exactly on
        // the target.
        position = std::lerp(glide->from, glide->to, glm::smoothstep<double>(0, glide->seconds, glide->elapsed));
        if (glide->elapsed >= glide->seconds)
            glide.reset();
    } else if (!grab) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The old velocity's weight depends on the frame time: at 0.02 s it keeps exp(-0.5), about
        // 61%, and the new measurement gets the rest.
        velocity = std::lerp((position - lastPosition) / seconds, velocity, std::exp(-velocitySmoothing * seconds));
    }
    lastPosition = position;
    ShowContent();
}

void ScrollView::Coast(float seconds) {
    position += velocity * seconds;
    const double nearest = Clamped(position);
    const double excess = (position - nearest) * std::exp(-spring * seconds);
    // Beyond an end, velocity decays at 28 a second instead of 2.5, so that the spring wins
    // quickly.
    velocity *= std::exp(-(excess == 0 ? friction : 2 * spring) * seconds);
    if (std::abs(velocity) < restingSpeed)
        velocity = 0;
    // Decay alone never quite reaches the end, so the last half unit is skipped.
    position = velocity == 0 && std::abs(excess) < 0.5 ? nearest : nearest + excess;
}

float ScrollView::Along(Vector2 screenPoint) const {
    const Vector2 local = Transform().ScreenToLocal(screenPoint);
    return horizontal ? -local.x : local.y;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    StopScrolling();
    grab = position - Along(pointer.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    // A jump, a glide or a wheel step has ended the grab; the rest of this drag does nothing.
    if (!grab)
        return;
    const double wanted = *grab + Along(pointer.position);
    // With an end at 200, a wanted 240 shows as 200 + 0.35 * 40 = 214.
    position = std::lerp(Clamped(wanted), wanted, stretch);
}

void ScrollView::OnWheel(Vector2 notches) {
    SetScrollPosition(position + (notches.x - notches.y) * wheelStep);
}

} // namespace Engine
