/*
 * Runs the life of a task: `Begin` ties a coroutine to its owner, `SuspendOn` and `Resume` carry
 * it across each `co_await`, and `End` or `Discard` destroys its frame. Either way the outcome
 * goes through `Finish`, which calls the waiters. Waiters are linked weakly and inputs strongly,
 * so dropping a result releases what it waits for.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace Engine {
namespace Detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        // Rethrowing is the way to learn the type. The pointer must not be null, which the caller
        // tests first.
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

const Owner* DefaultOwner() {
    return Scheduler::TryCurrent();
}

TaskCore::~TaskCore() {
    if (error && !observed && !IsCancellation(error))
        Log::Exception(error, errorOrigin);
}

void TaskCore::Finish(std::exception_ptr failure) {
    if (done)
        return;
    // A continuation may drop the last outside reference to this task while the loop still runs.
    const auto self = shared_from_this();
    done = true;
    error = std::move(failure);
    for (const auto& continuation : std::exchange(continuations, {}))
        continuation();
    inputs.clear();
}

void TaskCore::WhenDone(std::function<void()> continuation) {
    if (done)
        continuation();
    else
        continuations.push_back(std::move(continuation));
}

void TaskCore::Observe() {
    if (!done)
        throw std::logic_error("The task is not done yet");
    observed = true;
    if (error)
        std::rethrow_exception(error);
}

void TaskCore::Begin(std::coroutine_handle<> coroutine, const Owner* coroutineOwner) {
    frame = coroutine;
    running = true;
    abandoned = coroutineOwner && !coroutineOwner->IsAlive();
    if (coroutineOwner && !abandoned) {
        owner = coroutineOwner;
        owner->coroutines.push_back(this);
    }
}

bool TaskCore::SuspendOn(TaskCore& awaited) {
    // Tested before `awaited.done`, so that a coroutine whose owner is dead does not pass even a
    // finished task. `Discard` destroys the frame, so nothing in it may be touched afterwards.
    if (abandoned) {
        Discard();
        return true;
    }
    if (awaited.done)
        return false;
    running = false;
    awaited.continuations.emplace_back([weak = weak_from_this()] {
        if (const auto waiter = weak.lock())
            waiter->Resume();
    });
    return true;
}

void TaskCore::Resume() {
    // The frame is null when the coroutine was discarded while others still held its task.
    if (!frame)
        return;
    running = true;
    frame.resume();
}

void TaskCore::Fail(std::exception_ptr failure) {
    error = std::move(failure);
    if (owner && owner != DefaultOwner())
        errorOrigin = owner->DebugName();
}

void TaskCore::End() {
    // The promise inside the frame may hold the last reference, which `destroy` releases. Locals
    // are gone before the waiters run.
    const auto self = shared_from_this();
    LeaveOwner();
    std::exchange(frame, nullptr).destroy();
    Finish(error);
}

void TaskCore::Abandon() {
    LeaveOwner();
    abandoned = true;
    // A running coroutine, such as one whose callback destroys the owner, cannot lose its frame
    // yet. `SuspendOn` discards it at its next `co_await`; if there is none, it ends normally.
    if (!running)
        Discard();
}

void TaskCore::LeaveOwner() {
    // Clears `owner` first, so a later call from `End` does nothing.
    if (owner)
        std::erase(std::exchange(owner, nullptr)->coroutines, this);
}

void TaskCore::Discard() {
    const auto self = shared_from_this();
    std::exchange(frame, nullptr).destroy();
    const auto cancel = [self] { self->Finish(std::make_exception_ptr(OperationCancelled())); };
    // Waiters hear of it later, not from inside the owner's destructor.
    if (continuations.empty())
        cancel();
    else if (Scheduler* scheduler = Scheduler::TryCurrent())
        scheduler->Post(cancel);
}

} // namespace Detail

// Neither combinator is a coroutine: dropping the result must drop the inputs, whose conditions may refer to an
// owner that is gone.

Task<> Settled(const std::shared_ptr<Detail::TaskCore>& task) {
    const Task<> settled = CompletionSource<>().GetTask();
    settled.Core()->DependOn(task);
    // Ends without the input's error and does not mark it observed, so an error that nobody takes
    // is still logged.
    task->WhenDone([weak = std::weak_ptr(settled.Core())] {
        if (const auto output = weak.lock())
            output->Finish();
    });
    return settled;
}

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    if (tasks.empty())
        return {};

    struct Progress {
        std::size_t remaining;
        std::exception_ptr firstError;
    };
    // Starts at the full count, because a task that is already done runs its continuation inside
    // the loop below.
    const auto progress = std::make_shared<Progress>(Progress{tasks.size(), nullptr});
    const Task<> all = CompletionSource<>().GetTask();
    for (const Task<>& task : tasks) {
        all.Core()->DependOn(task.Core());
        task.Core()->WhenDone([progress, input = task.Core().get(), weak = std::weak_ptr(all.Core())] {
            const auto output = weak.lock();
            if (!output)
                return;
            // First means first to finish, not first in the list: if the second of three tasks
            // fails and then the first does, the second's error is kept and the other stays
            // unobserved.
            if (input->Error() && !progress->firstError) {
                input->MarkObserved();
                progress->firstError = input->Error();
            }
            if (--progress->remaining == 0)
                output->Finish(progress->firstError);
        });
    }
    return all;
}

} // namespace Engine
