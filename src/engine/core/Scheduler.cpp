/*
 * Turns delays and conditions into tasks that `Run` finishes, and carries jobs to worker threads
 * and back. `Wait` queues a condition with a weak link to its task, and the free functions build
 * on it. `Submit` queues a job, `Work` runs it and posts its outcome, and `Run` delivers posts
 * before it tests the update waits. The mutex guards the job and post queues, not the wait lists.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t workerCount = 4;

// What a job posts is delivered in the order in which the jobs were submitted, whichever finishes first.
thread_local std::uint64_t orderOfRunningJob = 0;

// Being the first parameter, the unnamed owner ties the coroutine to its life: when it dies, the
// suspended frame goes, and `callback` with it.
Task<> RunAfter(const Owner&, double seconds, std::function<void()> callback, TimeMode mode) {
    co_await Delay(seconds, mode);
    callback();
}

Task<> RunEvery(const Owner& owner, double seconds, std::function<void()> callback, TimeMode mode) {
    const std::string name = owner.DebugName();
    double due = Time::Now(mode);
    while (true) {
        // Counted from when the last call was due, so that it does not drift; missed calls are not made up.
        due += seconds;
        // With a period of 1 and a call due at 11, a frame at 11.3 makes the next one due at 12;
        // if that wait ends only at 14.2, the one after is due at 15.2, not 13.
        if (due <= Time::Now(mode))
            due = Time::Now(mode) + seconds;
        co_await Delay(due - Time::Now(mode), mode);
        // NOLINTNEXTLINE(performance-no-automatic-move): each call needs its own copy.
        Log::Guard([&] { callback(); }, [&] { return name; });
    }
}

} // namespace

Task<> Delay(double seconds, TimeMode mode, std::stop_token cancel) {
    // Sixty frames of 1/60 s must make a second, whichever way they round.
    constexpr double tolerance = 1e-6;
    const Clock& clock = Clock::Current();
    return Scheduler::Current().Wait(
        Scheduler::Stage::Update,
        [&clock, mode, due = clock.Now(mode) + seconds - tolerance, frame = clock.FrameCount()] {
            // The frame test keeps a delay of zero from ending in the frame that asked for it.
            return clock.FrameCount() > frame && clock.Now(mode) >= due;
        },
        std::move(cancel));
}

Task<> WaitUntil(std::function<bool()> condition, std::stop_token cancel) {
    if (!cancel.stop_requested() && condition())
        return {};
    return Scheduler::Current().Wait(Scheduler::Stage::Update, std::move(condition), std::move(cancel));
}

Task<> NextFrame() {
    return Delay(0, TimeMode::Unscaled);
}

Task<> EndOfFrame() {
    return Scheduler::Current().Wait(Scheduler::Stage::EndOfFrame, [] { return true; });
}

void After(const Owner& owner, double seconds, std::function<void()> callback, TimeMode mode) {
    RunAfter(owner, seconds, std::move(callback), mode);
}

void Every(const Owner& owner, double seconds, std::function<void()> callback, TimeMode mode) {
    RunEvery(owner, seconds, std::move(callback), mode);
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    StopWorkers();
    EndLife();
}

Task<> Scheduler::Wait(Stage stage, std::function<bool()> isDue, std::stop_token cancel) {
    // The returned task is the only strong reference; once it is dropped, `Run` removes the entry
    // without calling `isDue`.
    Task<> task = CompletionSource<>().GetTask();
    waits[static_cast<int>(stage)].push_back({task.Core(), std::move(isDue), std::move(cancel)});
    return task;
}

void Scheduler::Run(Stage stage) {
    if (stage == Stage::Update)
        RunPosted();

    // Those who are continued add new waits, which get their first test in the next frame.
    std::vector<PendingWait>& list = waits[static_cast<int>(stage)];
    // Indexed, because a continuation may append to `list` and reallocate it.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        const auto task = list[i].task.lock();
        if (!task)
            continue;
        std::exception_ptr error;
        try {
            if (list[i].cancel.stop_requested())
                throw OperationCancelled();
            // Moved out for the call, as the condition may itself add a wait and so move its own
            // entry.
            auto isDue = std::move(list[i].isDue);
            if (!isDue()) {
                list[i].isDue = std::move(isDue);
                continue;
            }
        } catch (...) {
            error = std::current_exception();
        }
        // Marks the entry as spent, so that `erase_if` removes it even while others hold the task.
        list[i].task.reset();
        task->Finish(error);
    }
    std::erase_if(list, [](const PendingWait& wait) { return wait.task.expired(); });
}

void Scheduler::Post(std::function<void()> callback) {
    const std::scoped_lock lock(mutex);
    // Zero means that this thread runs no job, so real numbers start at 1.
    posted.push_back({orderOfRunningJob ? orderOfRunningJob : ++lastOrder, std::move(callback)});
}

void Scheduler::RunPosted() {
    std::vector<Posted> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(posted);
    }
    // When job 2 finishes before job 1 and both are in this batch, 1 still goes first. Stability
    // keeps several posts of one job in sequence.
    std::ranges::stable_sort(due, {}, &Posted::order);
    for (const Posted& entry : due)
        Log::Guard(entry.callback);
}

void Scheduler::Submit(std::function<void()> work, std::function<void(std::exception_ptr)> then) {
    const std::scoped_lock lock(mutex);
    if (stopped)
        return;
    jobs.push_back({++lastOrder, std::move(work), std::move(then)});
    if (workers.size() < workerCount)
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    changed.notify_all();
}

void Scheduler::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Counted under the same lock that took the job, so `SettleWorkers` cannot find the queue
        // empty and nobody busy in between.
        ++busyWorkers;
        lock.unlock();

        orderOfRunningJob = job.order;
        std::exception_ptr error;
        try {
            job.work();
        } catch (...) {
            error = std::current_exception();
        }
        // The whole job goes back, so that whatever it captured is destroyed on the main thread.
        Post([job = std::move(job), error = std::move(error)] { job.then(error); });

        // The outcome is posted before the count drops, so it is already queued when
        // `SettleWorkers` returns.
        lock.lock();
        --busyWorkers;
        changed.notify_all();
    }
}

void Scheduler::SettleWorkers() {
    std::unique_lock lock(mutex);
    // A job must not call this: it counts as busy itself and would wait forever.
    changed.wait(lock, [this] { return jobs.empty() && busyWorkers == 0; });
}

void Scheduler::StopWorkers() {
    std::deque<Job> dropped;
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        dropped.swap(jobs);
    }
    workers.clear();
    // Comes after the join, so outcomes posted by the last jobs are dropped too and their `then`
    // is not called.
    std::exchange(posted, {});
}

} // namespace Engine
