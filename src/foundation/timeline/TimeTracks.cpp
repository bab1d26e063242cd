/*
 * Carries out clips that set the app's time scale and clips that steer their own timeline. For the
 * latter, CreateMixer gathers the marker starts into a map; then, frame by frame, the mixer
 * refreshes the conditions and hands due behaviours to Execute, which moves or pauses the
 * director.
 */
#include "foundation/timeline/TimeTracks.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Clock.h"

namespace Brevant {
namespace {

std::string DisplayNameOf(const TimeMachineSettings& clip) {
    switch (clip.action) {
    case TimeMachineAction::Marker:
        return "\u25CF " + clip.markerLabel;
    case TimeMachineAction::JumpToTime:
        return "\u21A9 " + TextOf(clip.timeToJumpTo);
    case TimeMachineAction::JumpToMarker:
        return "\u21A9\uFE0E  " + clip.markerToJumpTo;
    case TimeMachineAction::Pause:
        break;
    }
    return "||";
}

} // namespace

void TimeScaleBehaviour::OnFrame(const TimelineFrame& frame, double, double) {
    // A clip on an earlier track may just have paused the player.
    if (frame.player.GetState() != TimelinePlayer::State::Paused)
        Clock::Current().TimeScale = timeScale;
}

void TimeScaleBehaviour::OnExit() {
    Clock::Current().TimeScale = 1;
}

std::unique_ptr<TrackMixer> TimeMachineTrack::CreateMixer(TimelinePlayer& player) {
    auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
    mixer->director = player;
    for (TimeMachineClip& clip : clips) {
        clip.name = DisplayNameOf(clip);
        // try_emplace keeps the entry already there: two markers labelled A, at 2 and then 5 in
        // the clip list, leave A at 2.
        if (clip.action == TimeMachineAction::Marker)
            mixer->markerClips.try_emplace(clip.markerLabel, clip.start);
    }
    return mixer;
}

void TimeMachineMixerBehaviour::OnFrame(const TimelineFrame&, std::span<const Input> inputs) {
    for (const Input& input : inputs) {
        auto& behaviour = static_cast<TimeMachineBehaviour&>(*input.behaviour);
        // Read from the clip again on each frame, because the behaviour holds only a copy of the
        // settings made at its creation.
        behaviour.condition = static_cast<const TimeMachineClip*>(input.clip)->condition;
        if (input.weight > 0 && !behaviour.clipExecuted && behaviour.condition == Condition::Always)
            Execute(behaviour);
    }
}

// A jump leaves clipExecuted false, so a clip that is reached again jumps again. That makes a
// loop, until its condition is Never.
void TimeMachineMixerBehaviour::Execute(TimeMachineBehaviour& behaviour) {
    switch (behaviour.action) {
    case TimeMachineAction::Marker:
        break;
    case TimeMachineAction::JumpToTime:
        director->SetTime(behaviour.timeToJumpTo);
        break;
    case TimeMachineAction::JumpToMarker:
        if (!markerClips.contains(behaviour.markerToJumpTo)) {
            // Marked before the throw, so that one playback does not raise this error frame after
            // frame.
            behaviour.clipExecuted = true;
            throw ContentError(fmt::format("There is no marker '{}' to jump to", behaviour.markerToJumpTo));
        }
        director->SetTime(markerClips.at(behaviour.markerToJumpTo));
        break;
    case TimeMachineAction::Pause:
        // Must be read before Pause. If the player was not playing, the clip stays due and can
        // pause it later.
        behaviour.clipExecuted = director->IsPlaying();
        director->Pause();
        break;
    }
}

} // namespace Brevant
