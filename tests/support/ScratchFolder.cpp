/*
 * Creates a uniquely named temporary folder and deletes it on destruction.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>

namespace Engine {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillaro-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Engine
