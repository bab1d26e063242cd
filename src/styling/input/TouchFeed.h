#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "game/Prelude.h"

namespace Quillaro {

/// Follows the first touch for one reader of it. A touch that begins on the interface is the interface's to its end:
/// none of its phases is handed on.
class TouchFeed {
public:
    /// What a phase asks of the reader; a cancelled touch ends like a lifted one.
    enum class Step { Begin, Move, Rest, End };

    /// The step to take for this phase of `touch`, if any. `isOverUi` is read only when the touch begins; while
    /// `isListening` is false nothing is handed on, but where each touch began is still noted.
    std::optional<Step> Follow(const Touch& touch, bool isOverUi, bool isListening = true) {
        if (touch.phase == TouchPhase::Began)
            beganOnUi = isOverUi;
        if (beganOnUi || !isListening)
            return std::nullopt;
        switch (touch.phase) {
        case TouchPhase::Began:
            return Step::Begin;
        case TouchPhase::Moved:
            return Step::Move;
        case TouchPhase::Stationary:
            return Step::Rest;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            return Step::End;
        }
        return std::nullopt;
    }

private:
    bool beganOnUi = false;
};

} // namespace Quillaro
