#pragma once

#include "foundation/timeline/TemplateClip.h"

namespace Brevant {

enum class TimelineCurve { Linear, Custom };
BOOST_DESCRIBE_ENUM(TimelineCurve, Linear, Custom)

/// The base of the clips that carry a number from a start value to an end value.
class ProgressBehaviour : public ClipBehaviour {
public:
    TimelineCurve curveType = TimelineCurve::Linear;
    /// The progress when `curveType` is `Custom`.
    float curve = 0;
    /// Animates `curve` over the clip's own time.
    std::shared_ptr<Curve> curveKeys;

    DESCRIBE(ProgressBehaviour, (), curveType, curve, curveKeys)

protected:
    /// Linear progress runs `lead` seconds ahead, but never past the end value.
    float ValueAt(float from, float to, double localTime, double duration, double lead = 0);
};

/// Methods that are called with a counter's value.
struct TextCounterListener {
    /// A path from the player's object.
    std::string target;
    /// As an event clip's `HandlerKey`.
    std::string method;

    DESCRIBE(TextCounterListener, (), target, method)
};
using TextCounterEvent = std::vector<TextCounterListener>;

/// Counts in a label on a canvas, to three decimals.
class UILabelCounterBehaviour final : public ProgressBehaviour {
public:
    void OnFrame(const TimelineFrame& frame, double localTime, double duration) override;

    float startValue = 0;
    float endValue = 0;
    std::string format = "{0}";
    TextCounterEvent onUpdate;

    DESCRIBE(UILabelCounterBehaviour, (ProgressBehaviour), startValue, endValue, format, onUpdate)
};
using UILabelCounterClip = TemplateClip<UILabelCounterBehaviour>;
using UILabelCounterMixerBehaviour = TrackMixer;

class UILabelCounterTrack final : public TrackOf<UILabelCounterClip, UILabelCounterMixerBehaviour> {
    DESCRIBE(UILabelCounterTrack, (TrackOf))
};

/// Counts whole numbers in a label in the world.
class LabelCounterBehaviour final : public ProgressBehaviour {
public:
    void OnFrame(const TimelineFrame& frame, double localTime, double duration) override;

    int startValue = 0;
    int endValue = 0;
    std::string format = "{0}";

    DESCRIBE(LabelCounterBehaviour, (ProgressBehaviour), startValue, endValue, format)
};
using LabelCounterClip = TemplateClip<LabelCounterBehaviour>;
using LabelCounterMixerBehaviour = TrackMixer;

class LabelCounterTrack final : public TrackOf<LabelCounterClip, LabelCounterMixerBehaviour> {
    DESCRIBE(LabelCounterTrack, (TrackOf))
};

class SliderBehaviour final : public ProgressBehaviour {
public:
    void OnFrame(const TimelineFrame& frame, double localTime, double duration) override;
    void SetStartValue(float start) { startValue = start; }
    void SetEndValue(float end) { endValue = end; }

    float startValue = 0;
    float endValue = 0;

    DESCRIBE(SliderBehaviour, (ProgressBehaviour), startValue, endValue)
};
using SliderClip = TemplateClip<SliderBehaviour>;
using SliderMixerBehaviour = TrackMixer;

class SliderTrack final : public TrackOf<SliderClip, SliderMixerBehaviour> {
    DESCRIBE(SliderTrack, (TrackOf))
};

} // namespace Brevant
