// The downloaded blueprint zip: unpacked into texts with a cap on what it may unpack to, its entries' names never
// becoming paths, and digested for the up-to-date check. Nothing but the zip itself may appear on disk.
#include <iostream>

#include <boost/algorithm/string/predicate.hpp>

#include "blueprints/web/BlueprintZip.h"
#include "engine/device/Files.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const Testing::TempFolder folder;
    const fs::path zip = folder.Write("Blueprints_v0.0.1.zip", {reinterpret_cast<const char*>(data), size});

    try {
        for (const auto& [name, text] : Rowvane::ReadBlueprintZip(zip, ".csv")) {
            if (name.find_first_of("/\\") != std::string::npos || !boost::iends_with(name, ".csv")) {
                std::cerr << "A table is named " << name << "\n";
                std::abort();
            }
        }
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
    Engine::Files::Md5OfFile(zip);

    if (std::distance(fs::recursive_directory_iterator(folder.Path()), {}) != 1) {
        std::cerr << "Unpacking wrote to disk\n";
        std::abort();
    }
    return 0;
}
