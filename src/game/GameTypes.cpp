#include "game/GameTypes.h"

#include "game/data/GameTables.h"
#include "game/data/UserData.h"

namespace Quillaro {

void RegisterGameTypes(TypeRegistry& types) {
    types.Add<UserData>();
    types.Add<ItemOffsetBlueprint, LevelBlueprint, LevelDiaryBlueprint, PreDressUpBlueprint, MakeUpBlueprint,
              MiscParamColorBlueprint>();
}

} // namespace Quillaro
