#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Clock.h"
#include "engine/core/Task.h"

namespace Engine {

namespace Detail {
struct TweenState;
}

enum class LoopMode {
    Restart,
    Yoyo ///< Every second pass runs backwards.
};

/// A handle to a change over time; `Tweens` makes them. Copies share the tween and dropping one ends nothing. Every
/// operation on an empty handle, or on one whose tween has ended, does nothing.
///
/// A tween first moves in the frame's next tween step, and takes its start value then. It ends silently with its owner
/// and with its target. Its callbacks may start and kill tweens and destroy anything; what they throw is logged.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// There and back again counts as two passes.
    Tween SetLoops(int passes, LoopMode mode = LoopMode::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetTimeMode(TimeMode mode) const;
    /// Makes a value tween end with `target` too.
    Tween SetTarget(const Owner& target) const;

    // A callback replaces the earlier one of its kind.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// For a tween that ends unfinished while its owner lives.
    Tween OnKill(std::function<void()> callback) const;

    /// True until it has ended, paused or not.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    /// Runs again from its first start value, delay included.
    void Restart() const;
    /// Ends it where it is, without `OnComplete`.
    void Kill() const;
    /// Jumps to the end and calls `OnComplete`.
    void Complete() const;

    /// Done when the tween has completed; cancelled if it ends any other way. `co_await tween` awaits this.
    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

private:
    friend class TweenRunner;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : state(std::move(state)) {}

    template <class Field, class Value>
    Tween With(Field field, Value value) const;

    std::shared_ptr<Detail::TweenState> state;
};

/// Moves the running tweens, in the order in which they were made.
class TweenRunner : public Ambient<TweenRunner> {
public:
    /// Shows the change at an eased progress.
    using Applier = std::function<void(float progress)>;
    /// Takes the start values, once the delay is over.
    using Starter = std::function<Applier()>;

    TweenRunner() = default;
    ~TweenRunner();

    /// `start` and its applier are called only while both `owner` and `target` live.
    Tween Add(const Owner& owner, Lifetime target, float seconds, Starter start);
    Tween AddGroup(const Owner& owner, std::vector<Tween> members);
    void KillAll(const Owner& target);
    std::size_t CountActive() const;

    void Update();

private:
    std::vector<Tween> tweens;
};

} // namespace Engine
