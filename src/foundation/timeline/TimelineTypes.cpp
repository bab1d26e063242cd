/*
 * Enters the player helper and the timeline's track types into the given type registry with a
 * single call.
 */
#include "foundation/timeline/TimelineTypes.h"

#include "foundation/timeline/CustomAnimationTrack.h"
#include "foundation/timeline/ProgressTracks.h"
#include "foundation/timeline/TimeTracks.h"
#include "foundation/timeline/TimelineEventTrack.h"
#include "foundation/timeline/TimelinePlayerHelper.h"

namespace Brevant {

void RegisterTimelineTypes(TypeRegistry& types) {
    // Clip and behaviour types are not listed here, only tracks and the helper component.
    types.Add<TimelinePlayerHelper, UILabelCounterTrack, LabelCounterTrack, TimeScaleTrack, TimeMachineTrack,
              SliderTrack, MarkerTrack, CustomAnimationTrack, TimelineEventTrack>();
}

} // namespace Brevant
