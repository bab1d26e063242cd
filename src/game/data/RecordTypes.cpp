/*
 * Puts `UserData` and `UserLocalData` into the type registry it is given.
 */
#include "game/data/RecordTypes.h"

#include "game/bootstrap/ReservedData.h"
#include "game/data/UserData.h"

namespace Quillaro {

void RegisterRecordTypes(TypeRegistry& types) {
    types.Add<UserData, UserLocalData>();
}

} // namespace Quillaro
