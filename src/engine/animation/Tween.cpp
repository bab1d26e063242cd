/*
 * Runs tweens: values eased over time, and groups that wait for other tweens. A `Tween` is a
 * handle that shares its `TweenState` with the `TweenRunner`, so its setters are const and do
 * nothing once the tween has ended. `Update` first advances the active tweens, then removes the
 * ended ones and only there releases their callbacks and cancels their waiters. Callbacks may add,
 * kill or complete tweens, so flags are set before calls and the list does not shrink while it is
 * walked.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine {
namespace Detail {

struct TweenState {
    enum class Outcome { Running, Completed, Killed };

    // A tween whose owner or target is gone is inactive although its outcome still says `Running`;
    // the next `Update` makes that a kill.
    bool IsActive() const { return outcome == Outcome::Running && owner && target; }
    // Negative passes run without end, and 0 passes count as 1.
    double Length() const { return passes < 0 ? INFINITY : static_cast<double>(seconds) * std::max(passes, 1); }

    void Advance(float deltaTime) {
        elapsed += deltaTime;
        const double time = elapsed - delay;
        // The members are advanced by the runner, not from here; a group just waits until none is
        // active.
        if (time < 0 || std::ranges::any_of(members, &Tween::IsActive))
            return;
        if (time >= Length())
            Complete();
        else if (seconds > 0)
            Show(static_cast<std::int64_t>(time / seconds), static_cast<float>(std::fmod(time, seconds) / seconds));
    }

    void Show(std::int64_t pass, float progress) {
        // Turned round before easing, so the way back retraces the same curve: 0.25 into pass 1
        // shows 0.75.
        if (loopMode == LoopMode::Yoyo && pass % 2 == 1)
            progress = 1 - progress;
        const bool shown = Guard([&] {
            // The starter runs once, on the first showing and thus after the delay, and yields the
            // function that applies values from then on.
            if (start)
                apply = std::exchange(start, nullptr)();
            if (apply)
                apply(Eased(ease, progress));
        });
        // A failure here would come back in every frame, so it ends the tween. A failing
        // `onUpdate` does not.
        if (!shown) {
            Kill();
        } else if (onUpdate && IsActive()) {
            // Taken out for the call, in which it may be replaced or come round again.
            auto callback = std::exchange(onUpdate, nullptr);
            Guard(callback);
            if (!onUpdate)
                onUpdate = std::move(callback);
        }
    }

    void Complete() {
        // The last `Show` runs callbacks that may call `Complete` again.
        if (std::exchange(completing, true))
            return;
        std::ranges::for_each(members, &Tween::Complete);
        // Two yoyo passes end on pass 1 at progress 1, which turns into 0, the start value. An
        // endless tween ends as if it had one pass.
        if (IsActive())
            Show(std::max(passes, 1) - 1, 1);
        // The last showing may have failed, or its callback may have killed the tween; then it
        // must not count as completed.
        if (!IsActive())
            return;
        // Set before the callback, so that a kill from within it has no effect.
        outcome = Outcome::Completed;
        if (onComplete)
            Guard(onComplete);
        if (ended)
            ended->SetResult();
    }

    void Kill() {
        // Asks for the outcome and not `IsActive`, because `Update` also kills tweens whose owner
        // or target is gone. `onKill` then still runs if the owner lives.
        if (outcome != Outcome::Running)
            return;
        outcome = Outcome::Killed;
        std::ranges::for_each(members, &Tween::Kill);
        if (onKill && owner)
            Guard(onKill);
    }

    /// Lets go of what the callbacks hold, which may be this tween's own handle.
    void Release() {
        start = nullptr;
        apply = nullptr;
        onUpdate = onComplete = onKill = nullptr;
        members.clear();
    }

    bool Guard(const auto& action) const {
        bool succeeded = false;
        Log::Guard(
            [&] {
                action();
                succeeded = true;
            },
            [this] { return owner ? owner->DebugName() : std::string(); });
        return succeeded;
    }

    Ref<const Owner> owner;
    Lifetime target;
    double elapsed = 0;
    float seconds = 0;
    float delay = 0;
    int passes = 1;
    Ease ease = Ease::OutQuad;
    LoopMode loopMode = LoopMode::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    Outcome outcome = Outcome::Running;
    bool paused = false;
    bool completing = false;
    TweenRunner::Starter start;
    TweenRunner::Applier apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::vector<Tween> members;
    std::optional<CompletionSource<>> ended;
};

} // namespace Detail

using Detail::TweenState;

template <class Field, class Value>
Tween Tween::With(Field field, Value value) const {
    if (IsActive())
        (*state).*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::SetLoops(int passes, LoopMode mode) const {
    return With(&TweenState::passes, passes).With(&TweenState::loopMode, mode);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetTimeMode(TimeMode mode) const {
    return With(&TweenState::timeMode, mode);
}

Tween Tween::SetTarget(const Owner& target) const {
    // A tween that writes into an object must go on ending with that object.
    if (IsActive() && state->target != state->owner.GetLifetime())
        throw std::logic_error("The tween already has a target");
    return With(&TweenState::target, target.GetLifetime());
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With(&TweenState::onKill, std::move(callback));
}

bool Tween::IsActive() const {
    return state && state->IsActive();
}

void Tween::Pause() const {
    if (With(&TweenState::paused, true).IsActive())
        std::ranges::for_each(state->members, &Tween::Pause);
}

void Tween::Resume() const {
    if (With(&TweenState::paused, false).IsActive())
        std::ranges::for_each(state->members, &Tween::Resume);
}

void Tween::Restart() const {
    // The delay runs again, but the starter does not if it has already run. Members that have
    // ended stay ended.
    if (With(&TweenState::elapsed, 0).With(&TweenState::paused, false).IsActive())
        std::ranges::for_each(state->members, &Tween::Restart);
}

void Tween::Kill() const {
    if (IsActive())
        state->Kill();
}

void Tween::Complete() const {
    if (IsActive())
        state->Complete();
}

Task<> Tween::AsTask() const {
    if (!state || state->outcome == TweenState::Outcome::Completed)
        return {};
    if (!state->ended) {
        state->ended.emplace();
        // A tween that was killed or lost its owner or target cancels its waiter at once.
        if (!IsActive())
            state->ended->Cancel();
    }
    return state->ended->GetTask();
}

TweenRunner::~TweenRunner() {
    for (const Tween& tween : tweens) {
        // Handles may outlive the runner, so they must find the tween inactive. `onKill` is not
        // called.
        tween.state->outcome = TweenState::Outcome::Killed;
        tween.state->Release();
    }
}

Tween TweenRunner::Add(const Owner& owner, Lifetime target, float seconds, Starter start) {
    const auto state = std::make_shared<TweenState>();
    state->owner = &owner;
    state->target = std::move(target);
    state->seconds = seconds;
    state->start = std::move(start);
    return tweens.emplace_back(Tween(state));
}

Tween TweenRunner::AddGroup(const Owner& owner, std::vector<Tween> members) {
    // With 0 seconds the group has no length of its own and completes in the first update that
    // finds no member active.
    return Add(owner, owner.GetLifetime(), 0, nullptr).With(&TweenState::members, std::move(members));
}

void TweenRunner::KillAll(const Owner& target) {
    const Lifetime lifetime = target.GetLifetime();
    // Tweens that an `onKill` adds lie beyond `count` and are spared. Nothing is removed here, so
    // this may be called in the middle of `Update`.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i].state->target == lifetime)
            tweens[i].Kill();
    }
}

std::size_t TweenRunner::CountActive() const {
    return std::ranges::count_if(tweens, &Tween::IsActive);
}

void TweenRunner::Update() {
    const Clock& clock = Clock::Current();
    // By index: callbacks add tweens, and those wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The reference outlasts a growing list, because the state lives on the heap.
        TweenState& tween = *tweens[i].state;
        if (tween.IsActive() && !tween.paused)
            tween.Advance(clock.DeltaTime(tween.timeMode));
    }

    // Waiters hear of a kill here, not in the middle of whatever the killer was doing.
    std::vector<Tween> over;
    std::erase_if(tweens, [&](const Tween& tween) {
        if (tween.IsActive())
            return false;
        over.push_back(tween);
        return true;
    });
    // Runs after the removal, as `onKill` may add tweens to the list. `Kill` has to come before
    // `Release`, which drops `onKill`; for tweens completed or killed earlier it does nothing.
    for (const Tween& tween : over) {
        tween.state->Kill();
        tween.state->Release();
        // Completed tweens have their result by now, and `AsTask` may have cancelled already.
        if (tween.state->ended && !tween.state->ended->IsDone())
            tween.state->ended->Cancel();
    }
}

} // namespace Engine
