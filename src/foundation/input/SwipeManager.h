#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

BOOST_DEFINE_ENUM_CLASS(Swipe, None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight)

/// The diagonals are not normalised, which widens their share of the circle.
namespace CardinalDirection {
constexpr Vector2 Up{0, 1};
constexpr Vector2 Down{0, -1};
constexpr Vector2 Right{1, 0};
constexpr Vector2 Left{-1, 0};
constexpr Vector2 UpRight{1, 1};
constexpr Vector2 UpLeft{-1, 1};
constexpr Vector2 DownRight{1, -1};
constexpr Vector2 DownLeft{-1, -1};
} // namespace CardinalDirection

/// Turns a press, move and release into a direction, once for each press. The static operations serve the whole app
/// with the settings of the component that woke last, and see no swipes without one.
class SwipeManager final : public Component {
public:
    /// With the direction, and the velocity in pixels a second.
    static Event<Swipe, Vector2>& OnSwipeDetected();
    /// Whether `DetectSwipe` runs by itself in every frame.
    static void SetAutoDetectSwipes(bool value);
    static void DetectSwipe();

    /// As of the last detection.
    static bool IsSwiping();
    /// These detect first.
    static bool IsSwipingDirection(Swipe direction);
    static bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    static bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    static bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    static bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    static bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    static bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }
    static bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    static bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }

    bool IsDirection(Vector2 direction, Vector2 cardinalDirection) const;
    Swipe GetSwipeDirByTouch(Vector2 currentSwipe) const;

    /// In centimetres.
    float minSwipeLength = 0.5f;
    /// Reports as soon as the swipe is long enough, instead of at its release.
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

private:
    void Awake() override;
    void Update() override;

    DESCRIBE(SwipeManager, (Component), minSwipeLength, triggerSwipeAtMinLength, useEightDirections)
};

} // namespace Brevant
