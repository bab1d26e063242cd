/*
 * Enters both diary layouts, the level diorama and the pen text in the type registry.
 */
#include "game/diary/DiaryTypes.h"

#include "game/diary/DiaryStory.h"
#include "game/diary/MapDataSaved.h"
#include "game/diary/TextDiaryEffect.h"

namespace Quillaro {

void RegisterDiaryTypes(TypeRegistry& types) {
    types.Add<DiaryStory, DiaryStoryLandscape, MapDataSaved, TextDiaryEffect>();
}

} // namespace Quillaro
