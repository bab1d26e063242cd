#include "game/level/StoryTypes.h"

#include "game/diary/DiaryTypes.h"
#include "game/level/Chats.h"
#include "game/level/Markers.h"
#include "game/level/TapTargets.h"
#include "game/level/TimelineTypes.h"

namespace Quillaro {

// The diary and the timelines are registered from files of their own: describing every type here made this one of
// the slowest files to compile.
void RegisterStoryTypes(TypeRegistry& types) {
    RegisterDiaryTypes(types);
    types.Add<MainCharacterData, BoyCharacterData, Background, LevelBackground>();
    RegisterTimelineTypes(types);
    types.Add<ItemClickDown, BoyCharacterClick, BoyCharacterDisable, ItemPointerDown, ChatManager, TextLevelEffect>();
}

} // namespace Quillaro
