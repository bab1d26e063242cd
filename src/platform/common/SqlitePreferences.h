#pragma once

#include "platform/Prelude.h"

namespace Platform {

/// Opens `prefs.db` in `dataFolder`, creating both if need be, and keeps other copies of the game out of the folder.
/// A damaged file is set aside under another name and every entry that still reads goes into a fresh one. A file that
/// cannot be opened at all is left as it is: the store is then empty, refused, and its notice says why.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::filesystem::path& dataFolder);

} // namespace Platform
