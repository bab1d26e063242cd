/*
 * Turns a clip's local time into a number between two values and writes it to the bound label or
 * slider. All three handlers use `ValueAt`; the counters pass half a frame as lead, the slider
 * none. A missing target skips the frame.
 */
#include "foundation/timeline/ProgressTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UILabel.h"
#include "foundation/timeline/TimelineEventTrack.h"

namespace Brevant {

float ProgressBehaviour::ValueAt(float from, float to, double localTime, double duration, double lead) {
    // Where the keys give no value, the last `curve` stays.
    if (curveKeys)
        curve = curveKeys->ValueAt(localTime).value_or(curve);
    // A clip without duration counts as finished. From 0 to 100 over 1 second, time 0.99 with lead
    // 0.02 gives 1.01, cut to 1, so 100 is reached.
    const double linear = duration > 0 ? std::min((localTime + lead) / duration, 1.0) : 1;
    return std::lerp(from, to, curveType == TimelineCurve::Custom ? curve : static_cast<float>(linear));
}

void UILabelCounterBehaviour::OnFrame(const TimelineFrame& frame, double localTime, double duration) {
    auto* label = frame.Bound<UILabel>();
    if (!label)
        return;
    // Rounded below to thousandths: 12.34567 becomes 12346 / 1000 = 12.346.
    const double exact = ValueAt(startValue, endValue, localTime, duration, frame.deltaTime / 2);
    // Adding zero keeps "-0" off the screen.
    const auto value = static_cast<float>(std::nearbyint(exact * 1000) / 1000 + 0.0);
    label->text = fmt::format(fmt::runtime(format), value);
    // Listeners get the rounded value as text.
    for (const TextCounterListener& listener : onUpdate)
        EventInvocationInfo(listener.method, frame.player.Object().Find(listener.target), true)
            .Invoke(true, TextOf(value));
}

void LabelCounterBehaviour::OnFrame(const TimelineFrame& frame, double localTime, double duration) {
    if (auto* label = frame.Bound<Label>()) {
        const float value = ValueAt(static_cast<float>(startValue), static_cast<float>(endValue), localTime, duration,
                                    frame.deltaTime / 2);
        // Rounds to the nearest whole number, so 9.6 shows as 10.
        label->text = fmt::format(fmt::runtime(format), std::llrint(value));
    }
}

void SliderBehaviour::OnFrame(const TimelineFrame& frame, double localTime, double duration) {
    if (auto* slider = frame.Bound<Slider>())
        slider->SetValue(ValueAt(startValue, endValue, localTime, duration));
}

} // namespace Brevant
