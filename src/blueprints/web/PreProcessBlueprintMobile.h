#pragma once

#include "blueprints/Prelude.h"

namespace Rowvane {

/// Puts the zip of tables that was installed with the app's content where web mode looks for version "1.0".
class PreProcessBlueprintMobile final : public Owner {
public:
    static constexpr const char* FileName = "Blueprints_v1.0.zip";

    Task<> LoadStreamAsset();
    static Task<std::string> LoadStreamingAssetFromWindow(const std::string& filename);
    static Task<> MoveBlueprintToDevice(const std::string& fileName, std::string data);
};

} // namespace Rowvane
