/*
 * Plays clips by giving each a state with a play head and a weight, and mixing the weighted states
 * into one pose. CrossFade picks the current state and queues the component; from then on Animate
 * runs once a frame, shifts weight to the current state, moves the play heads and writes the pose.
 * That goes on until the current clip ends or Stop is called.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace Engine {

Animation::State* Animation::FindState(std::string_view name) {
    if (const auto known = std::ranges::find(states, name, &State::name); known != states.end())
        return &*known;
    const auto clip = clips.find(std::string(name));
    if (clip == clips.end() || !clip->second)
        return nullptr;
    // A deque leaves its elements in place as it grows, so `current` and the pointers handed out
    // remain valid.
    State& state = states.emplace_back();
    state.name = name;
    state.clip = clip->second;
    state.wrap = name == defaultClip ? WrapMode::Loop : state.clip->wrap;
    return &state;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    State* next = FindState(name);
    if (!next)
        throw std::out_of_range(fmt::format("{} has no clip '{}'", DebugName(), name));
    if (next == current && next->playing)
        return;
    // An untouched play head starts over; one that was left at 1.5 and then set to 2 plays from 2.
    if (next->time == next->leftAt)
        next->time = 0;
    if (!next->binding)
        next->binding = pose.Bind(next->clip->animate, Object());

    const bool showsSomething = std::ranges::any_of(states, [](const State& state) { return state.weight > 0; });
    if (current)
        current->playing = false;
    current = next;
    current->playing = true;
    fadeLeft = showsSomething ? seconds : 0;
    StartAnimating();
}

void Animation::Stop() {
    for (State& state : states) {
        state.playing = false;
        state.weight = 0;
    }
    pose.Settle();
}

void Animation::OnEnable() {
    if (current && current->playing)
        StartAnimating();
    else if (!defaultClip.empty())
        Play(defaultClip);
}

void Animation::OnDisable() {
    Stop();
}

// Linear over the whole fade. With 0.5 s left and a step of 0.1, `kept` is 0.8 and weights of 0
// and 1 become 0.2 and 0.8; with 0.4 left it is 0.75, which gives 0.4 and 0.6.
void Animation::Fade(float deltaTime) {
    const float kept = fadeLeft > deltaTime ? 1 - deltaTime / fadeLeft : 0;
    fadeLeft = std::max(fadeLeft - deltaTime, 0.f);
    for (State& state : states)
        state.weight = &state == current ? 1 - (1 - state.weight) * kept : state.weight * kept;
}

bool Animation::Animate() {
    if (!current || !current->playing)
        return false;
    const float deltaTime = Time::DeltaTime();
    Fade(deltaTime);
    for (State& state : states) {
        if (state.weight <= 0)
            continue;
        const double duration = state.clip->Duration();
        state.time += static_cast<double>(deltaTime) * state.speed;
        // Rounding down wraps backward play too: with a duration of 2, 4.5 becomes 0.5 and -0.5
        // becomes 1.5.
        if (state.wrap == WrapMode::Loop && duration > 0)
            state.time -= std::floor(state.time / duration) * duration;
        state.leftAt = state.time;
        pose.Add(*state.binding, std::clamp(state.time, 0.0, std::max(duration, 0.0)), state.weight);
    }

    // A clip that has ended keeps its weight, so that the next one can fade in from its last pose.
    const bool isOver = current->speed < 0 ? current->time <= 0 : current->time >= current->clip->Duration();
    // A clip shorter than its fade plays on until the fade is done, or the weights would stop
    // halfway.
    if (current->wrap == WrapMode::None && isOver && fadeLeft == 0)
        current->playing = false;
    pose.Apply();
    return current->playing;
}

} // namespace Engine
