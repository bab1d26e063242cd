#include "game/level/StoryTypes.h"

#include "game/diary/DiaryStory.h"
#include "game/diary/MapDataSaved.h"
#include "game/diary/TextDiaryEffect.h"
#include "game/level/Chats.h"
#include "game/level/LevelControllers.h"
#include "game/level/Markers.h"
#include "game/level/TapTargets.h"

namespace Quillaro {

void RegisterStoryTypes(TypeRegistry& types) {
    types.Add<DiaryStory, DiaryStoryLandscape, MapDataSaved, TextDiaryEffect>();
    types.Add<MainCharacterData, BoyCharacterData, Background, LevelBackground>();
    types.Add<LevelController, LevelTimelineController, Timeline::SceneDirector, LevelTimelineDirector>();
    types.Add<LevelTimeline, PlayableTimeline, EndCutScene, PlayableSpeed>();
    types.Add<ItemClickDown, BoyCharacterClick, BoyCharacterDisable, ItemPointerDown, ChatManager, TextLevelEffect>();
}

} // namespace Quillaro
