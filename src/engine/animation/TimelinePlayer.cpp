/*
 * Moves a play head along a timeline and tells clips and tracks what it passed. `Advance` and
 * `Evaluate` turn the time into sweeps, and `Show` runs each sweep through the current `Playback`,
 * then applies or discards the pose that the tracks filled together. A playback is made by the
 * first evaluation and dropped by `Halt`. Callbacks may stop the player or move its time at any
 * point, so the code holds its own reference to the playback and checks afterwards whether it was
 * closed or `jumps` changed.
 */
#include "engine/animation/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Engine {

/// The mixers and behaviours of one run, from its first evaluation until the player stops.
struct TimelinePlayer::Playback {
    struct Lane {
        const Track* track;
        Ref<SceneObject> target;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<TrackMixer::Input> inputs;
    };

    // Lanes hold plain pointers to tracks and clips. `timeline` keeps the tracks alive, but the
    // clip lists must not grow or shrink during a run. The duration is read once, so later edits
    // do not change it for this run.
    explicit Playback(TimelinePlayer& player) : player(player), timeline(player.timeline), duration(player.Duration()) {
        for (Track* track : timeline ? timeline->OutputTracks() : std::vector<Track*>()) {
            Lane& lane = lanes.emplace_back(Lane{track, player.BindingOf(*track), track->CreateMixer(player), {}});
            if (!lane.target && !track->target.text.empty() && !timeline->IsMuted(*track))
                Guard([&] { track->target.Fail(fmt::format("there is no object '{}'", track->target.text)); });
            for (const TimelineClip* clip : track->Clips())
                lane.inputs.push_back({clip, clip->CreateBehaviour()});
        }
    }

    void Run(Sweep sweep) {
        const bool isFirst = !std::exchange(evaluated, true);
        for (Lane& lane : lanes) {
            const TimelineFrame frame{player, lane.target, sweep.to, sweep.to - sweep.from, isFirst, sweep.isPassing};
            const bool muted = timeline->IsMuted(*lane.track);
            for (TrackMixer::Input& input : lane.inputs) {
                // Muting in mid-run leaves the entered clips; after unmuting, a clip under the
                // play head is entered again.
                if (muted)
                    Exit(input);
                else
                    RunClip(input, frame, sweep);
            }
            if (!muted && !closed)
                Guard([&] { lane.mixer->OnFrame(frame, lane.inputs); });
        }
    }

    void RunClip(TrackMixer::Input& input, const TimelineFrame& frame, Sweep sweep) {
        const TimelineClip& clip = *input.clip;
        // A clip that lasts to the end still counts as inside when the play head rests there. At
        // the end of a loop it does not, so that it is left before the new beginning.
        const bool closesTimeline = clip.duration > 0 && clip.End() >= duration && !sweep.isPassing;
        const bool inside = clip.start <= sweep.to && (sweep.to < clip.End() || closesTimeline);
        // A start exactly at `to` is left to the next sweep, so that two sweeps in a row do not
        // both run a clip without a duration: one at 2 is skipped by 1 to 2 and run by 2 to 3. At
        // the timeline's end no next sweep would pick it up, hence `<=`.
        const bool reached = sweep.reachesEnd ? clip.start <= sweep.to : sweep.from < sweep.to && clip.start < sweep.to;
        // With a clip from 1 to 2, a sweep from 1.5 to 2.5 ends outside but still crosses it: it
        // gets a last `OnFrame` at local time 1 and is then left.
        const bool crossed = reached && (sweep.from < clip.End() || sweep.from <= clip.start);

        input.weight = inside || crossed ? 1 : 0;
        if (input.weight > 0 && input.behaviour && !closed) {
            // Marked before the call, so that a stop from within `OnEnter` also leaves this clip.
            // The flag is then false again and `OnFrame` is skipped.
            if (!std::exchange(input.entered, true))
                Guard([&] { input.behaviour->OnEnter(frame); });
            const double localTime = std::min(sweep.to - clip.start, clip.duration);
            if (input.entered)
                Guard([&] { input.behaviour->OnFrame(frame, localTime, clip.duration); });
        }
        if (!inside)
            Exit(input);
    }

    void Exit(TrackMixer::Input& input) const {
        if (std::exchange(input.entered, false))
            Guard([&] { input.behaviour->OnExit(); });
    }

    // An input is marked as entered only if it has a behaviour, so actions need no null check.
    void ForEachEntered(const auto& action) {
        for (Lane& lane : lanes) {
            for (TrackMixer::Input& input : lane.inputs) {
                if (input.entered)
                    action(input);
            }
        }
    }

    void Close() {
        // Set first, so that an evaluation still under way enters nothing more.
        closed = true;
        ForEachEntered([this](TrackMixer::Input& input) { Exit(input); });
    }

    void Guard(const auto& action) const {
        Log::Guard(action, [this] { return player.DebugName(); });
    }

    TimelinePlayer& player;
    const std::shared_ptr<Timeline> timeline;
    const double duration;
    std::vector<Lane> lanes;
    bool evaluated = false;
    /// A clip may stop the player in the middle of an evaluation.
    bool closed = false;
};

void TimelinePlayer::Play() {
    if (std::exchange(rewindOnPlay, false))
        SetTime(0);
    state = State::Playing;
    StartAnimating();
}

void TimelinePlayer::Pause() {
    if (state != State::Playing)
        return;
    state = State::Paused;
    // The copy keeps the playback alive if `OnPause` stops the player.
    if (const auto paused = playback)
        paused->ForEachEntered([](const TrackMixer::Input& input) { input.behaviour->OnPause(); });
}

void TimelinePlayer::Stop() {
    Halt(Stopped);
}

void TimelinePlayer::Halt(const Event<TimelinePlayer&>& announcement) {
    const bool wasStopped = std::exchange(state, State::Stopped) == State::Stopped;
    // A stopped player that was merely evaluated rewinds too. One that has no playback keeps a
    // time set beforehand.
    rewindOnPlay = rewindOnPlay || !wasStopped || playback;
    // Detached before closing, so an `OnExit` that calls `Stop` finds nothing left to close.
    if (const auto over = std::exchange(playback, nullptr))
        over->Close();
    pose.Settle();
    if (!wasStopped)
        announcement.Fire(*this);
}

void TimelinePlayer::SetTime(double seconds) {
    time = std::max(seconds, 0.0);
    rewindOnPlay = false;
    ++jumps;
}

void TimelinePlayer::Evaluate() {
    const double duration = CurrentPlayback()->duration;
    // With a duration of 4, a looping time of 9 shows 1, but exactly 4 shows the end and not the
    // beginning.
    const bool wraps = wrap == WrapMode::Loop && duration > 0 && time > duration;
    const double shown = wraps ? std::fmod(time, duration) : std::min(time, duration);
    Show({shown, shown});
}

void TimelinePlayer::Advance(double seconds) {
    const std::shared_ptr<Playback> current = CurrentPlayback();
    const double duration = current->duration;
    const double to = std::max(time + seconds, 0.0);
    // Going backwards makes `from` equal to `to`, so only clips under the new time run, not those
    // passed on the way.
    const double from = std::min({time, to, duration});
    time = std::min(to, duration);
    if (to < duration) {
        Show({from, to});
        return;
    }

    const bool loops = wrap == WrapMode::Loop && duration > 0;
    // A play head already resting at the end does not reach it again, or clips there would run in
    // each frame. The first evaluation is the exception, as with a timeline of duration 0.
    if (!Show({from, duration, from < duration || !current->evaluated, loops}))
        return;
    if (loops) {
        // From 3.5 in a loop of 4, a step of 1 shows 3.5 to 4 and then 0 to 0.5. A step of 9 does
        // the same: whole loops in between are skipped.
        time = std::fmod(to, duration);
        Show({0, time});
    } else if (wrap == WrapMode::None && IsPlaying()) {
        Stop();
    }
}

bool TimelinePlayer::Show(Sweep sweep) {
    const std::shared_ptr<Playback> current = CurrentPlayback();
    const int jumpsBefore = jumps;
    current->Run(sweep);
    if (current->closed || sweep.isPassing)
        pose.Discard();
    else
        pose.Apply();
    return !current->closed && jumps == jumpsBefore;
}

std::shared_ptr<TimelinePlayer::Playback> TimelinePlayer::CurrentPlayback() {
    // A timeline exchanged in mid-run ends the old run here, at the next evaluation; the time is
    // kept.
    if (playback && playback->timeline != timeline)
        std::exchange(playback, nullptr)->Close();
    if (!playback)
        playback = std::make_shared<Playback>(*this);
    return playback;
}

void TimelinePlayer::Bind(const Track& track, Ref<SceneObject> object) {
    std::erase_if(bindings, [&](const auto& binding) { return binding.first == &track; });
    bindings.emplace_back(&track, object);
    if (!playback)
        return;
    for (Playback::Lane& lane : playback->lanes) {
        if (lane.track == &track)
            lane.target = object;
    }
}

Ref<SceneObject> TimelinePlayer::BindingOf(const Track& track) const {
    // An object bound as null is found here too, so it does not fall back to the path.
    const auto bound = std::ranges::find(bindings, &track, [](const auto& binding) { return binding.first; });
    if (bound != bindings.end())
        return bound->second;
    return track.target.text.empty() ? nullptr : Object().Find(track.target.text);
}

void TimelinePlayer::OnEnable() {
    // `Play` on an inactive object has already set the state, so it is called again here to get
    // going.
    if (playOnAwake || IsPlaying())
        Play();
}

void TimelinePlayer::OnDisable() {
    Halt(Interrupted);
}

bool TimelinePlayer::Animate() {
    if (IsPlaying() && updateMode != TimelineUpdateMode::Manual) {
        const TimeMode mode = updateMode == TimelineUpdateMode::Scaled ? TimeMode::Scaled : TimeMode::Unscaled;
        Advance(static_cast<double>(Clock::Current().DeltaTime(mode)) * speed);
    }
    return IsPlaying();
}

} // namespace Engine
