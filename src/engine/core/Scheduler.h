#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/core/Ambient.h"
#include "engine/core/Clock.h"
#include "engine/core/Task.h"

namespace Engine {

// A wait lasts only while somebody holds or awaits its task, so a condition may safely capture the waiter's `this`.
// A cancelled wait ends with `OperationCancelled` in the next frame.

/// Ends in the first later frame by which `seconds` have passed.
Task<> Delay(double seconds, TimeMode mode = TimeMode::Scaled, std::stop_token cancel = {});
/// Tests `condition` at once and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, std::stop_token cancel = {});
Task<> NextFrame();
/// Ends after this frame's late updates and layout.
Task<> EndOfFrame();

/// Calls `callback` once after `seconds`, unless `owner` dies first.
void After(const Owner& owner, double seconds, std::function<void()> callback, TimeMode mode = TimeMode::Scaled);
/// Calls `callback` every `seconds` for as long as `owner` lives.
void Every(const Owner& owner, double seconds, std::function<void()> callback, TimeMode mode = TimeMode::Scaled);

/// Continues waits in their turn of the frame, and carries work to the thread pool and back.
class Scheduler final : public Owner, public Ambient<Scheduler> {
public:
    enum class Stage { Update, EndOfFrame };

    Scheduler();
    ~Scheduler() override;

    Task<> Wait(Stage stage, std::function<bool()> isDue, std::stop_token cancel = {});

    /// Runs `callback` on the main thread, before the next due waits. Safe from any thread.
    void Post(std::function<void()> callback);
    /// Runs `work` on a worker thread, then `then` on the main thread with what `work` threw, if anything.
    void Submit(std::function<void()> work, std::function<void(std::exception_ptr)> then);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    /// Runs what was posted, then ends the waits of `stage` that are due.
    void Run(Stage stage);
    /// Blocks until the workers have nothing left to do, which makes a stepped run repeatable.
    void SettleWorkers();
    /// Drops the work that has not begun and waits for the rest. No work is taken afterwards.
    void StopWorkers();
    /// Ends the coroutines that have no owner of their own.
    void EndCoroutines() { EndLife(); }

private:
    struct PendingWait {
        std::weak_ptr<Detail::TaskCore> task;
        std::function<bool()> isDue;
        std::stop_token cancel;
    };
    struct Job {
        std::uint64_t order;
        std::function<void()> work;
        std::function<void(std::exception_ptr)> then;
    };
    struct Posted {
        std::uint64_t order;
        std::function<void()> callback;
    };

    void RunPosted();
    void Work(const std::stop_token& stop);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<PendingWait> waits[2];

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    std::vector<Posted> posted;
    std::uint64_t lastOrder = 0;
    int busyWorkers = 0;
    bool stopped = false;
    std::vector<std::jthread> workers;
};

/// Runs `work` on the thread pool; the task ends on the main thread. `work` must not touch the scene.
template <class Work>
auto RunOnThreadPool(Work work) {
    using Result = std::invoke_result_t<Work&>;
    using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    const CompletionSource<Result> source;
    const auto result = std::make_shared<std::optional<Stored>>();
    Scheduler::Current().Submit(
        [result, work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<Result>) {
                work();
                result->emplace();
            } else {
                result->emplace(work());
            }
        },
        [result, source](std::exception_ptr error) {
            if (error)
                source.SetError(std::move(error));
            else
                source.SetResult(std::move(**result));
        });
    return source.GetTask();
}

} // namespace Engine
