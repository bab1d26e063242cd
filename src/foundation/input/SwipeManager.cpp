/*
 * Turns the first touch into at most one swipe event for each press. Detection compares the touch
 * with the place where the press began and stores the resulting direction, which the queries then
 * read back. This state is kept once for the app, not for each component, so a component must have
 * woken before anything is detected.
 */
#include "foundation/input/SwipeManager.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace Brevant {
namespace {

constexpr float eightDirAngle = 0.906f;
constexpr float fourDirAngle = 0.5f;
constexpr float defaultDPI = 72;

// The order matters, because the first match wins. For a swipe at 45 degrees the dot product with
// `Up` is 0.707: above 0.5, so four directions give `Up`, but below 0.906, so eight directions go
// on to `UpRight`, whose product is 1.414.
constexpr std::pair<Swipe, Vector2> cardinalDirections[] = {
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
};

struct SwipeState {
    Event<Swipe, Vector2> onSwipeDetected;
    Ref<SwipeManager> instance;
    float dpcm = 0;
    bool autoDetectSwipes = false;
    /// True until a press has been seen, too.
    bool swipeEnded = true;
    Swipe swipeDirection = Swipe::None;
    Vector2 firstPressPos{};
    double swipeStartTime = 0;
};

/// Where the press has got to, if it is to be judged now.
std::optional<Vector2> ReadCandidate(SwipeState& state) {
    const std::span<const Touch> touches = Input::Current().Touches();
    if (!state.instance || touches.empty())
        return std::nullopt;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        state.firstPressPos = touch.position;
        state.swipeStartTime = Time::Now();
        state.swipeEnded = false;
    } else if (touch.phase == TouchPhase::Ended || state.instance->triggerSwipeAtMinLength) {
        return touch.position;
    }
    return std::nullopt;
}

} // namespace

Event<Swipe, Vector2>& SwipeManager::OnSwipeDetected() {
    return PerApp<SwipeState>().onSwipeDetected;
}

void SwipeManager::SetAutoDetectSwipes(bool value) {
    PerApp<SwipeState>().autoDetectSwipes = value;
}

void SwipeManager::Awake() {
    const float dpi = CurrentDevice().window.Dpi();
    SwipeState& state = PerApp<SwipeState>();
    state.instance = this;
    // Dots per inch become dots per centimetre: 72 gives about 28.3, so a minimum length of 0.5 cm
    // is about 14 pixels.
    state.dpcm = (dpi > 0 ? dpi : defaultDPI) / 2.54f;
}

void SwipeManager::Update() {
    if (PerApp<SwipeState>().autoDetectSwipes)
        DetectSwipe();
}

void SwipeManager::DetectSwipe() {
    SwipeState& state = PerApp<SwipeState>();
    const std::optional<Vector2> secondPressPos = ReadCandidate(state);
    // This press has been reported already. The direction is left as it was, so several direction
    // queries in one frame see the same swipe and the event fires once.
    if (secondPressPos && state.swipeEnded)
        return;
    const Vector2 currentSwipe = secondPressPos.value_or(state.firstPressPos) - state.firstPressPos;
    // The candidate is tested first because the instance may be null when there is none.
    if (!secondPressPos || glm::length(currentSwipe) / state.dpcm < state.instance->minSwipeLength) {
        state.swipeDirection = Swipe::None;
        return;
    }

    const auto seconds = static_cast<float>(Time::Now() - state.swipeStartTime);
    state.swipeDirection = state.instance->GetSwipeDirByTouch(currentSwipe);
    state.swipeEnded = true;
    // A press that began and is judged at the same instant reports zero velocity instead of
    // dividing by zero.
    state.onSwipeDetected.Fire(state.swipeDirection, seconds > 0 ? currentSwipe / seconds : Vector2(0));
}

bool SwipeManager::IsSwiping() {
    return PerApp<SwipeState>().swipeDirection != Swipe::None;
}

bool SwipeManager::IsSwipingDirection(Swipe direction) {
    DetectSwipe();
    return PerApp<SwipeState>().swipeDirection == direction;
}

bool SwipeManager::IsDirection(Vector2 direction, Vector2 cardinalDirection) const {
    return glm::dot(direction, cardinalDirection) > (useEightDirections ? eightDirAngle : fourDirAngle);
}

Swipe SwipeManager::GetSwipeDirByTouch(Vector2 currentSwipe) const {
    if (glm::length(currentSwipe) <= 1e-5f)
        return Swipe::None;
    for (const auto& [swipe, direction] : cardinalDirections) {
        if (IsDirection(glm::normalize(currentSwipe), direction))
            return swipe;
    }
    return Swipe::None;
}

} // namespace Brevant
