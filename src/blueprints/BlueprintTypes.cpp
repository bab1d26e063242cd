/*
 * Adds this layer's described types to the registry, as one step of `RegisterAllTypes`.
 */
#include "blueprints/BlueprintTypes.h"

#include "blueprints/loading/BlueprintConfig.h"
#include "blueprints/web/FetchBlueprintInfo.h"

namespace Rowvane {

void RegisterBlueprintTypes(TypeRegistry& types) {
    types.Add<BlueprintConfig, BlueprintInfoData>();
}

} // namespace Rowvane
