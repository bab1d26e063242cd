#pragma once

#include "platform/Prelude.h"

namespace Platform {

/// Opens `prefs.db` in `dataFolder`, creating both if need be, and keeps other copies of the game out of the folder.
/// An unreadable file is set aside under another name and the store starts empty.
std::unique_ptr<Preferences> OpenSqlitePreferences(const std::filesystem::path& dataFolder);

} // namespace Platform
