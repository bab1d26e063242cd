/*
 * Drives the real app on a headless machine, one frame at a time, and measures what each frame
 * costs. Every input ends in Send, which posts the event and runs a frame, so the game has had a
 * frame for one event before the next is posted. Game time moves by the seconds handed to Frame,
 * whatever the real clock does.
 */
#include "playtest/Table.h"

#include <ctime>

#include <sys/resource.h>

#include "apps/launch/Launch.h"
#include "platform/common/SqlitePreferences.h"

namespace Quillaro::Playtest {
namespace {

using WindowEvents::Pointer;

/// The time so far on `clock`, such as CLOCK_THREAD_CPUTIME_ID.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // 2 s and 500,000,000 ns give 2500.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

void Report(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

double PeakMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in KiB, so 204,800 becomes 200 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void FrameTimes::Add(double milliseconds) {
    ++count;
    worst = std::max(worst, milliseconds);
    // 0.0025 ms falls into bucket 2. Whatever takes 50 ms or longer shares the last bucket, and
    // only `worst` keeps its exact length.
    ++buckets[std::min(static_cast<std::size_t>(milliseconds / bucketMilliseconds), buckets.size() - 1)];
}

double FrameTimes::Percentile(double share) const {
    std::size_t bucket = 0;
    // Adds up buckets until they hold the share, then gives the upper edge of the last one added.
    // With 95 frames in bucket 2 and 5 in bucket 10, a share of 0.5 gives 0.003 ms and 0.99 gives
    // 0.011 ms. Without frames it gives 0.
    for (double below = 0; below < share * static_cast<double>(count); ++bucket)
        below += buckets[bucket];
    return static_cast<double>(bucket) * bucketMilliseconds;
}

// Members are built in the order of their declaration, so the log is redirected before the machine
// and the app start and their errors count too. The options are held by reference and must outlive
// the table.
Table::Table(const Options& options)
    : options(options), log([this](Log::Level level, std::string_view text) {
          if (level >= Log::Level::Error)
              ++errors;
          if (level >= Log::Level::Error || this->options.verbose)
              Log::PrintToTerminal(level, text);
      }),
      machine(options.dataFolder.empty() ? scratch.Path() : options.dataFolder,
              Platform::OpenSqlitePreferences(options.dataFolder.empty() ? scratch.Path() : options.dataFolder)),
      app(machine.GetDevice(), {.contentFolders = {options.installation.builtContent, options.installation.assets},
                                .registerTypes = Launch::RegisterAllTypes,
                                .seed = options.seed,
                                .calendar = Calendar::Simulation{DateTime::From(2024, 5, 1, std::chrono::hours(10))}}),
      dice(options.seed) {
    machine.window.size = options.size;
    // Without remote values, every kind of ad is on.
    Launch::Start(app, {.remoteConfig = scratch.Write("remote.json", "{}")});
}

void Table::Frame(double seconds) {
    // Comes before the clocks are read, so this wait is not charged to the frame.
    Scheduler::Current().SettleWorkers();
    // The count is still that of the frames before this one: with 10, frames 0, 10 and 20 are
    // drawn. The test for 0 also keeps the remainder from dividing by it.
    const bool isDrawn = options.drawEvery > 0 && frames.count % options.drawEvery == 0;
    const Drawn start{Milliseconds(CLOCK_PROCESS_CPUTIME_ID), Milliseconds(CLOCK_MONOTONIC)};
    // The processor time of this thread, which other work on the machine does not inflate.
    const double threadStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    // Shown for a frame that is drawn, the window has the app draw it as into a real one, which reads nothing back.
    // Nobody sees the others, so the app skips drawing them; building their quads does the rest of what it would.
    machine.window.isShown = isDrawn;
    app.Frame(seconds);
    // Lies within the measured span, so an undrawn frame still pays for its quads. The batch
    // belongs to the renderer; the table only points to it.
    quads = isDrawn ? nullptr : &Rendering::Current().BuildBatch();
    const double milliseconds = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    drawn.reset();
    if (isDrawn)
        drawn = {Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start.processorMs,
                 Milliseconds(CLOCK_MONOTONIC) - start.clockMs};
    frames.Add(milliseconds);
    if (milliseconds > 4)
        Trace(fmt::format("a frame of {:.1f} ms", milliseconds));
    // Comes last, so that listeners find the quads, the times and the count of this very frame.
    framed.Fire();
}

void Table::Send(WindowEvent event) {
    // Taken before the frame runs, so a released finger counts as one frame untouched when Send
    // returns.
    lastEvent = Seconds();
    machine.window.Post(std::move(event));
    Frame();
}

void Table::Trace(std::string_view what) const {
    if (options.verbose)
        Report(fmt::format("[{:.2f}] {}", Seconds(), what));
}

void Table::Wait(double seconds) {
    // Rounded to whole frames: 0.5 s is 30 frames, and less than half a frame is none.
    for (long left = std::lround(seconds / frameSeconds); left > 0; --left)
        Frame();
}

void Table::Press(Vector2 position) {
    Trace(fmt::format("press at {:.0f}, {:.0f}", position.x, position.y));
    isPressed = true;
    Send(Pointer{Pointer::Action::Down, finger = position});
}

void Table::Move(Vector2 position, int steps) {
    const Vector2 from = finger;
    // From x 100 to 220 in 12 steps the finger stops at 110, 120 and so on, and the last step
    // lands on the target. With 0 steps nothing is sent and the finger stays.
    for (int step = 1; step <= steps; ++step)
        Send(Pointer{Pointer::Action::Move, finger = glm::mix(from, position, float(step) / float(steps))});
}

void Table::Release() {
    Trace(fmt::format("release at {:.0f}, {:.0f}", finger.x, finger.y));
    isPressed = false;
    Send(Pointer{Pointer::Action::Up, finger});
}

void Table::Tap(Vector2 position) {
    Press(position);
    Release();
}

void Table::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    Move(to, steps);
    Release();
}

void Table::Pause(double seconds) {
    Trace(fmt::format("pause for {:.0f} s", seconds));
    Send(WindowEvents::Pause{true});
    // The whole pause is a single long frame, so Seconds() grows by one frame's length and not by
    // the pause.
    Frame(seconds);
    Send(WindowEvents::Pause{false});
}

void Table::Shoot(const std::string& name) {
    if (options.shotsFolder.empty() || !shots.insert(name).second)
        return;
    create_directories(options.shotsFolder);
    // The name is already in the set, so the first picture is number 001.
    machine.decoders.WritePng(Rendering::Current().Capture(),
                              options.shotsFolder / fmt::format("{:03}-{}.png", shots.size(), name));
}

} // namespace Quillaro::Playtest
