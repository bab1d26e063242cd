#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/device/DeviceInterface.h"
#include "engine/device/Pixels.h"

namespace Engine {

/// `Escape` is also the phone's back key.
enum class Key { Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End };

namespace WindowEvents {

struct Pointer {
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    Vector2 position{}; ///< Screen pixels, y up.
    int button = 0;     ///< 0 is the primary mouse button or a finger, 1 the secondary button.
};
struct Wheel {
    Vector2 notches{};
};
/// A held key repeats its `down` event.
struct KeyChange {
    Key key{};
    bool down = true;
};
struct Text {
    std::string utf8;
};
struct Pause {
    bool paused = true;
};
struct Focus {
    bool focused = true;
};
struct Quit {};

} // namespace WindowEvents

using WindowEvent = std::variant<WindowEvents::Pointer, WindowEvents::Wheel, WindowEvents::KeyChange,
                                 WindowEvents::Text, WindowEvents::Pause, WindowEvents::Focus, WindowEvents::Quit>;

/// The screen that the game sees and the input that arrives on it. Main thread only.
class Window : public DeviceInterface {
public:
    /// In pixels, without the bars around it.
    virtual PixelSize Size() const = 0;
    /// The area that no notch or system bar covers.
    virtual Rect SafeArea() const { return {{}, Vector2(Size())}; }
    /// Pixels to an inch; 0 when the machine does not know.
    virtual float Dpi() const { return 0; }
    /// False while nobody would see a frame.
    virtual bool IsVisible() const = 0;
    /// Appends what has happened since the last call.
    virtual void PollEvents(std::vector<WindowEvent>& events) = 0;
    virtual void Present() = 0;
};

} // namespace Engine
