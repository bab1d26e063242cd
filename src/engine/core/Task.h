#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/Owner.h"

namespace Engine {

/// What awaiting gives when a wait was cancelled or the awaited coroutine's owner died. Never logged.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

template <class T = void>
class Task;

namespace Detail {

/// The part of a task that does not depend on its result type: outcome, waiters and the coroutine behind it.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    virtual ~TaskCore();

    bool IsDone() const { return done; }
    const std::exception_ptr& Error() const { return error; }

    /// Stores the outcome and continues the waiters, in the order in which they came.
    void Finish(std::exception_ptr failure = nullptr);
    /// Runs `continuation` when the task is done; at once if it already is.
    void WhenDone(std::function<void()> continuation);
    /// Throws the task's error, if any, which from then on is the caller's to report.
    void Observe();
    void MarkObserved() { observed = true; }
    /// Keeps `input` alive for as long as anybody wants this task.
    void DependOn(std::shared_ptr<TaskCore> input) { inputs.push_back(std::move(input)); }

    void Begin(std::coroutine_handle<> coroutine, const Owner* coroutineOwner);
    /// False when the coroutine can go straight on.
    bool SuspendOn(TaskCore& awaited);
    void Fail(std::exception_ptr failure);
    void End();
    /// The owner died: the coroutine goes no further than the `co_await` it is at, or reaches next.
    void Abandon();

private:
    void Resume();
    void LeaveOwner();
    void Discard();

    std::vector<std::function<void()>> continuations;
    std::vector<std::shared_ptr<TaskCore>> inputs;
    std::exception_ptr error;
    std::string errorOrigin;
    std::coroutine_handle<> frame;
    const Owner* owner = nullptr;
    bool done = false;
    bool observed = false;
    bool running = false;
    bool abandoned = false;
};

template <class T>
struct TaskState final : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Owns the coroutines that have no owner of their own: the scheduler, while one runs.
const Owner* DefaultOwner();

template <class First = void, class Second = void, class... Rest>
struct OwnerAmong {
    static const Owner* Find(auto&... arguments) {
        const auto all = std::tie(arguments...);
        if constexpr (std::is_same_v<Second, Scope>)
            return &std::get<1>(all);
        else if constexpr (std::derived_from<First, Owner>)
            return &std::get<0>(all);
        else
            return DefaultOwner();
    }
};

template <class T>
class PromiseBase {
public:
    template <class... Arguments>
    explicit PromiseBase(Arguments&... arguments)
        : owner(OwnerAmong<std::remove_cv_t<Arguments>...>::Find(arguments...)) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Ending : std::suspend_always {
            TaskCore* core;
            void await_suspend(std::coroutine_handle<>) const noexcept { core->End(); }
        };
        return Ending{{}, state.get()};
    }
    void unhandled_exception() { state->Fail(std::current_exception()); }

    const Owner* owner;
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

} // namespace Detail

/// Work that has started and continues on the main thread. Any number of coroutines may await it and none has to;
/// an error that nobody takes is logged when the last copy of the task goes.
///
/// A coroutine belongs to `*this` (or to its first parameter) when that is an `Owner`, and is never resumed after
/// that owner's death; those who await it then get `OperationCancelled`. Take arguments by value.
template <class T>
class Task {
public:
    using State = Detail::TaskState<T>;

    struct promise_type : Detail::Promise<T> {
        using Detail::Promise<T>::Promise;
        Task get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), this->owner);
            return Task(this->state);
        }
    };

    /// A `Task<>` that is already done.
    Task()
        requires std::is_void_v<T>
        : state(std::make_shared<State>()) {
        state->Finish();
    }
    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}
    /// The same task for one who only wants to know when it ends.
    template <class U>
        requires std::is_void_v<T> && (!std::is_void_v<U>)
    Task(const Task<U>& other) : state(std::make_shared<State>()) {
        state->DependOn(other.Core());
        other.Core()->WhenDone([input = other.Core().get(), weak = std::weak_ptr(state)] {
            if (const auto output = weak.lock()) {
                input->MarkObserved();
                output->Finish(input->Error());
            }
        });
    }

    bool IsDone() const { return state->IsDone(); }
    bool IsFailed() const { return IsDone() && state->Error(); }

    /// The result of a task that is done; throws its error if it failed.
    T Result() const {
        state->Observe();
        if constexpr (!std::is_void_v<T>)
            return *state->value;
    }

    /// Says that a failure is expected or reported elsewhere, so that it is not logged.
    const Task& IgnoreError() const {
        state->MarkObserved();
        return *this;
    }

    /// Calls `callback` once the task is done, well or badly, unless `owner` has died by then.
    void WhenDone(const Owner& owner, std::function<void()> callback) const {
        Watch(owner, *this, std::move(callback));
    }

    std::shared_ptr<Detail::TaskCore> Core() const { return state; }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().state->SuspendOn(*state);
    }
    T await_resume() const { return Result(); }

private:
    static Task<> Watch(const Owner&, Task task, std::function<void()> callback);

    std::shared_ptr<State> state;
};

/// Awaits a task without taking its error: `co_await Settled(task)` goes on however it ended.
Task<> Settled(const std::shared_ptr<Detail::TaskCore>& task);
template <class T>
Task<> Settled(const Task<T>& task) {
    return Settled(task.Core());
}

template <class T>
Task<> Task<T>::Watch(const Owner&, Task task, std::function<void()> callback) {
    co_await Settled(task);
    callback();
}

/// Completes a task by hand. Copies share the task; only the first outcome counts.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone())
            return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }
    void SetError(std::exception_ptr error) const { state->Finish(std::move(error)); }
    void Cancel() const { SetError(std::make_exception_ptr(OperationCancelled())); }

private:
    std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
};

template <class T>
Task<T> FromResult(T value) {
    const CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Done when every task is; then fails with the first error among them, if any. The other errors are logged.
Task<> WhenAll(const std::vector<Task<>>& tasks);

} // namespace Engine
