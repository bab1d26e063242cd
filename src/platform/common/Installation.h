#pragma once

#include <filesystem>

namespace Platform {

/// Where the content lies. A program is in `build/<preset>/bin/`, so it finds it from any current folder.
struct Installation {
    static Installation Find() {
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
        return {build / "content", build.parent_path() / "Assets"};
    }

    /// The pictures, fonts and sounds made from the sources in `assets`.
    std::filesystem::path builtContent;
    std::filesystem::path assets;
};

} // namespace Platform
