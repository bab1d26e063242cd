#pragma once

#include <map>

#include "foundation/timeline/TemplateClip.h"

namespace Brevant {

/// Sets the app's time scale while its clip plays, and puts it back to 1 afterwards.
class TimeScaleBehaviour final : public ClipBehaviour {
public:
    void OnFrame(const TimelineFrame& frame, double localTime, double duration) override;
    void OnExit() override;
    void OnPause() override { OnExit(); }

    float timeScale = 1;

    DESCRIBE(TimeScaleBehaviour, (), timeScale)
};
using TimeScaleClip = TemplateClip<TimeScaleBehaviour>;
using TimeScaleMixerBehaviour = TrackMixer;

class TimeScaleTrack final : public TrackOf<TimeScaleClip, TimeScaleMixerBehaviour> {
    DESCRIBE(TimeScaleTrack, (TrackOf))
};

using MarkerBehaviour = ClipBehaviour;
using MarkerClip = TemplateClip<MarkerBehaviour>;
using MarkerMixerBehaviour = TrackMixer;

/// Its clips only give names to points of the timeline.
class MarkerTrack final : public TrackOf<MarkerClip, MarkerMixerBehaviour> {
    DESCRIBE(MarkerTrack, (TrackOf))
};

enum class TimeMachineAction { Marker, JumpToTime, JumpToMarker, Pause };
BOOST_DESCRIBE_ENUM(TimeMachineAction, Marker, JumpToTime, JumpToMarker, Pause)

enum class Condition { Always, Never };
BOOST_DESCRIBE_ENUM(Condition, Always, Never)

struct TimeMachineSettings {
    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0;

    DESCRIBE(TimeMachineSettings, (), action, condition, markerToJumpTo, markerLabel, timeToJumpTo)
};

class TimeMachineBehaviour final : public ClipBehaviour, public TimeMachineSettings {
public:
    explicit TimeMachineBehaviour(const TimeMachineSettings& settings) : TimeMachineSettings(settings) {}

    bool clipExecuted = false;
};

/// Its `condition` may be changed while the timeline plays: that is how code lets it out of a loop.
class TimeMachineClip final : public TimelineClip, public TimeMachineSettings {
public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override {
        return std::make_unique<TimeMachineBehaviour>(*this);
    }

    DESCRIBE(TimeMachineClip, (TimelineClip, TimeMachineSettings))
};

class TimeMachineMixerBehaviour final : public TrackMixer {
public:
    void OnFrame(const TimelineFrame& frame, std::span<const Input> inputs) override;

    /// The start of the first marker with each label.
    std::map<std::string, double> markerClips;
    Ref<TimelinePlayer> director;

private:
    void Execute(TimeMachineBehaviour& behaviour);
};

/// Jumps, loops and pauses inside its timeline.
class TimeMachineTrack final : public TrackOf<TimeMachineClip, TimeMachineMixerBehaviour> {
public:
    /// Also names each clip after what it does.
    std::unique_ptr<TrackMixer> CreateMixer(TimelinePlayer& player) override;

    DESCRIBE(TimeMachineTrack, (TrackOf))
};

} // namespace Brevant
