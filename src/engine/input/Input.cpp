/*
 * Turns queued window events into one steady state per frame. Post only stores events, and
 * BeginFrame takes as many as one frame can show and leaves the rest for later frames. Input adds
 * a second state on top: while an owner has seized the input, new events go to the copy the
 * widgets read, and the game's own state runs on without them.
 */
#include "engine/input/Input.h"

#include <utility>

namespace Engine {

using namespace WindowEvents;

void InputState::Post(const WindowEvent& event) {
    const auto* pause = std::get_if<Pause>(&event);
    const auto* focus = std::get_if<Focus>(&event);
    if (const auto* pointer = std::get_if<Pointer>(&event)) {
        pointerEvents.push_back(*pointer);
    } else if (const auto* turn = std::get_if<Wheel>(&event)) {
        postedWheel += turn->notches;
    } else if (const auto* key = std::get_if<KeyChange>(&event)) {
        keyboardEvents.push_back(*key);
    } else if (const auto* text = std::get_if<Text>(&event)) {
        keyboardEvents.push_back(*text);
    } else if ((pause && pause->paused) || (focus && !focus->focused)) {
        Abandon();
    }
}

void InputState::Abandon() {
    // Buttons are let go through queued Cancel events, so they end in a coming frame with a proper
    // release, whereas held keys vanish at once. A Cancel for a button that is not held changes
    // nothing.
    for (int button = 0; button < std::ssize(buttons); ++button)
        pointerEvents.push_back({Pointer::Action::Cancel, {}, button});
    heldKeys.clear();
}

void InputState::BeginFrame() {
    wheel = std::exchange(postedWheel, {});
    TakePointerEvents();
    TakeKeyboardEvents();
}

void InputState::TakePointerEvents() {
    for (Button& button : buttons)
        button.wentDown = button.wentUp = false;
    const Vector2 before = position;
    bool cancelled = false;

    while (!pointerEvents.empty()) {
        const Pointer event = pointerEvents.front();
        Button& button = buttons.at(event.button);
        // True only for an event that flips the button: a second Down while held, or an Up or
        // Cancel while not held, is consumed without effect.
        const bool changesButton =
            event.action != Pointer::Action::Move && (event.action == Pointer::Action::Down) != button.held;
        // A release that follows movement waits a frame. Held at (0,0) with a move to (5,0) and an
        // Up queued, this frame reports Moved at (5,0) and leaves the Up in the queue; the next
        // one starts at (5,0), takes it and reports Ended.
        if (changesButton && button.held && position != before)
            break;
        pointerEvents.pop_front();
        // A Cancel made by Abandon carries no real position, so the last known one stays.
        if (event.action != Pointer::Action::Cancel)
            position = event.position;
        if (changesButton) {
            // The right side is built from the old state before it is assigned, so all three flags
            // see the same `held`. The loop then stops, which limits a frame to one button change.
            button = {.held = !button.held, .wentDown = !button.held, .wentUp = button.held};
            cancelled = event.action == Pointer::Action::Cancel;
            break;
        }
    }

    const Button& finger = buttons.front();
    isTouching = finger.held || finger.wentUp;
    touch = {position, TouchPhase::Began};
    if (finger.wentUp)
        touch.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    else if (!finger.wentDown)
        touch.phase = position == before ? TouchPhase::Stationary : TouchPhase::Moved;
}

void InputState::TakeKeyboardEvents() {
    pressedKeys.clear();
    strokes.clear();
    typed.clear();
    // A frame holds either text or strokes, which keeps typing and erasing in their order.
    for (; !keyboardEvents.empty(); keyboardEvents.pop_front()) {
        // Text queued after a stroke, or a stroke after text, stays for the next frame. The text
        // "a", a key press and the text "b" thus take three frames.
        if (const auto* text = std::get_if<Text>(&keyboardEvents.front())) {
            if (!strokes.empty())
                break;
            typed += text->utf8;
        } else if (const auto [key, down] = std::get<KeyChange>(keyboardEvents.front()); down) {
            if (!typed.empty())
                break;
            strokes.push_back(key);
            // Insertion fails for a key already held, so a repeat counts as a stroke but not as a
            // new press. A key released in the same frame stays in `pressedKeys` though it leaves
            // `heldKeys`.
            if (heldKeys.insert(key).second)
                pressedKeys.insert(key);
        } else {
            heldKeys.erase(key);
        }
    }
}

void Input::Seize(const Owner& owner) {
    holders.push_back(owner.GetLifetime());
    if (!seized) {
        // The copy is taken before Abandon, so widgets keep the press under way while the game
        // sees it cancelled. A further owner only joins the holders.
        seized.emplace(static_cast<const InputState&>(*this));
        Abandon();
    }
}

void Input::Post(const WindowEvent& event) {
    ReturnIfFree();
    if (seized)
        seized->Post(event);
    else
        InputState::Post(event);
}

void Input::BeginFrame() {
    ReturnIfFree();
    // Runs during a seizure too, since the cancels queued by Abandon still have to reach the game.
    InputState::BeginFrame();
    if (seized)
        seized->BeginFrame();
}

void Input::ReturnIfFree() {
    std::erase_if(holders, [](const Lifetime& holder) { return !holder; });
    if (holders.empty())
        seized.reset();
}

} // namespace Engine
