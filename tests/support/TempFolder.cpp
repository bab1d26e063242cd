/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "quillaro-XXXXXX";
    // `mkdtemp` replaces the six X in place, so the string must be writable and holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path file = path / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace Testing
