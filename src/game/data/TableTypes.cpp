/*
 * Puts the table classes into the type registry it is given; one left out of this list is not
 * registered here.
 */
#include "game/data/TableTypes.h"

#include "game/bootstrap/ReservedData.h"
#include "game/data/GameTables.h"

namespace Quillaro {

void RegisterTableTypes(TypeRegistry& types) {
    types.Add<ItemOffsetBlueprint, LevelBlueprint, LevelDiaryBlueprint, PreDressUpBlueprint, MakeUpBlueprint,
              MiscParamColorBlueprint, BriskoTemplateRemoteConfigBlueprint>();
}

} // namespace Quillaro
