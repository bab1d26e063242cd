/*
 * Adds the controllers, directors and timelines that play a level to the type registry it is
 * handed, in two batches.
 */
#include "game/level/TimelineTypes.h"

#include "game/level/CutScenes.h"
#include "game/level/Directors.h"
#include "game/level/LevelControllers.h"

namespace Quillaro {

void RegisterTimelineTypes(TypeRegistry& types) {
    types.Add<LevelController, LevelTimelineController, Timeline::SceneDirector, LevelTimelineDirector>();
    types.Add<LevelTimeline, PlayableTimeline, EndCutScene, PlayableSpeed>();
}

} // namespace Quillaro
