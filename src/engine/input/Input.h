#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <span>

#include "engine/core/Ambient.h"
#include "engine/core/Owner.h"
#include "engine/device/Window.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// Screen pixels, y up.
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's pointer and keyboard. The primary mouse button and the first finger are one and the same.
///
/// However fast the events came, a press, the moves after it and its release each get a frame of their own, so code
/// that looks once a frame misses none of them.
class InputState {
public:
    /// Empty while nothing touches the screen. A touch is still there in the frame in which it ends.
    std::span<const Touch> Touches() const { return {&touch, isTouching ? 1u : 0u}; }
    int TouchCount() const { return Touches().size(); }

    Vector2 MousePosition() const { return position; }
    Vector2 WheelDelta() const { return wheel; }
    /// Button 0 is the primary one, 1 the secondary.
    bool GetMouseButton(int button) const { return buttons.at(button).held; }
    bool GetMouseButtonDown(int button) const { return buttons.at(button).wentDown; }
    bool GetMouseButtonUp(int button) const { return buttons.at(button).wentUp; }

    bool GetKey(Key key) const { return heldKeys.contains(key); }
    /// Once for each press, however long it is held.
    bool GetKeyDown(Key key) const { return pressedKeys.contains(key); }
    /// The keys struck in this frame, with the repeats of a held key: for editing text.
    const std::vector<Key>& KeyStrokes() const { return strokes; }
    /// UTF-8.
    const std::string& TypedText() const { return typed; }

    /// Queues an event for the coming frames.
    void Post(const WindowEvent& event);
    void BeginFrame();
    /// Lets go of every button and key, for when their release will go elsewhere.
    void Abandon();

private:
    struct Button {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    void TakePointerEvents();
    void TakeKeyboardEvents();

    std::deque<WindowEvents::Pointer> pointerEvents;
    std::deque<std::variant<WindowEvents::KeyChange, WindowEvents::Text>> keyboardEvents;
    Vector2 postedWheel{};

    Vector2 position{-1, -1};
    Vector2 wheel{};
    std::array<Button, 2> buttons;
    Touch touch;
    bool isTouching = false;
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    std::vector<Key> strokes;
    std::string typed;
};

/// The input as the game sees it.
class Input : public InputState, public Ambient<Input> {
public:
    /// For as long as `owner` lives the game sees nothing, and a touch under way is cancelled. Only the widgets still
    /// get input, so the owner also covers the others with its own.
    void Seize(const Owner& owner);
    const InputState& ForWidgets() const { return seized ? *seized : static_cast<const InputState&>(*this); }

    void Post(const WindowEvent& event);
    void BeginFrame();

private:
    void ReturnIfFree();

    std::vector<Lifetime> holders;
    std::optional<InputState> seized;
};

} // namespace Engine
