#pragma once

#include "blueprints/Prelude.h"

namespace Rowvane {

/// CSV texts by file name.
using RawBlueprints = std::map<std::string, std::string>;

/// The entries that end in `fileType`, in any letter case, as UTF-8 and under their names without folders. Nothing is
/// written to disk. Throws for a damaged zip, one that unpacks too large, and two entries of one name.
RawBlueprints ReadBlueprintZip(const std::filesystem::path& zip, const std::string& fileType);

} // namespace Rowvane
