#pragma once

#include "blueprints/tables/GenericBlueprintReader.h"
#include "foundation/persistence/ILocalData.h"
#include "game/Prelude.h"

namespace Quillaro {

// A record and a table that are stored and loaded with the others, and hold nothing.

struct UserLocalData final : ILocalData {
    void Init() override {}

    DESCRIBE(UserLocalData, (ILocalData))
};

struct BriskoTemplateRemoteConfigBlueprint final : GenericBlueprintReaderByCol {
    DESCRIBE(BriskoTemplateRemoteConfigBlueprint, (GenericBlueprintReaderByCol))
    ATTRIBUTES(BriskoTemplateRemoteConfigBlueprint, BlueprintReaderAttribute("BriskoTemplateRemoteConfig", false),
               CsvHeaderKeyAttribute("Key"))
};

} // namespace Quillaro
