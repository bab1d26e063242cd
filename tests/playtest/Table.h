#pragma once

#include <random>

#include "engine/App.h"
#include "game/Prelude.h"
#include "platform/common/Installation.h"
#include "platform/headless/Headless.h"
#include "support/TempFolder.h"

namespace Quillaro::Playtest {

struct Options {
    int levels = 1;
    std::uint64_t seed = 1;
    /// Empty for a game that is not kept.
    std::filesystem::path dataFolder;
    Platform::Installation installation = Platform::Installation::Find();
    PixelSize size{720, 1280};
    /// Empty for no pictures.
    std::filesystem::path shotsFolder;
    int monkey = 0;
    /// One frame in this many is drawn with OpenGL, as a window would draw them all; none if 0.
    int drawEvery = 0;
    /// Empty for no report of how large the pictures are drawn.
    std::filesystem::path usesFile;
    bool verbose = false;
};

/// One line of the report, written at once so that it survives a kill.
void Report(std::string_view line);
/// The most memory that this process has held so far.
double PeakMib();

/// How long the frames took, in a fixed amount of memory.
class FrameTimes {
public:
    void Add(double milliseconds);
    double Percentile(double share) const;

    long count = 0;
    double worst = 0;

private:
    static constexpr double bucketMilliseconds = 0.001;
    std::vector<int> buckets = std::vector<int>(50'000);
};

/// The game as it lies before the player: the real app with every ad on, a finger and a clock. Positions are screen
/// pixels, y up.
class Table {
public:
    explicit Table(const Options& options);

    void Wait(double seconds);
    void Press(Vector2 position);
    /// One frame for each step of the way.
    void Move(Vector2 position, int frames = 1);
    void Release();
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int frames = 12);
    /// Leaves the game in the background for a while.
    void Pause(double seconds);
    /// Closes the window, which saves the game.
    void Quit() { Send(WindowEvents::Quit{}); }

    /// A numbered picture, if pictures were asked for and none has that name yet.
    void Shoot(const std::string& name);

    /// For the player's and the monkey's choices; the game has its own.
    int Roll(int count) { return std::uniform_int_distribution(0, count - 1)(dice); }
    float Roll(float min, float max) { return std::uniform_real_distribution(min, max)(dice); }
    template <class T>
    const T& PickFrom(const std::vector<T>& choices) {
        return choices.at(Roll(static_cast<int>(choices.size())));
    }

    /// The time for which the game has run, without the pauses.
    double Seconds() const { return static_cast<double>(frames.count) * frameSeconds; }
    double SecondsUntouched() const { return isPressed ? 0 : Seconds() - lastEvent; }

    /// What the last frame took, if it was drawn: the processor time of every thread, and the time on the clock.
    struct Drawn {
        double processorMs = 0;
        double clockMs = 0;
    };
    std::optional<Drawn> drawn;
    /// The quads of the last frame, unless it was drawn.
    const QuadBatch* quads = nullptr;
    /// Fired after every frame.
    Event<> framed;
    FrameTimes frames;
    /// The error and exception lines logged.
    std::atomic<int> errors = 0;

private:
    static constexpr double frameSeconds = 1.0 / 60;

    void Frame(double seconds = frameSeconds);
    void Send(WindowEvent event);
    void Trace(std::string_view what) const;

    const Options& options;
    Log::Redirect log;
    Testing::TempFolder scratch;
    Platform::Headless machine;
    App app;
    std::mt19937_64 dice;
    std::set<std::string> shots;
    Vector2 finger{};
    bool isPressed = false;
    double lastEvent = 0;
};

} // namespace Quillaro::Playtest
