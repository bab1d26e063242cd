#pragma once

#include "blueprints/Prelude.h"
#include "foundation/config/VykConfig.h"

namespace Rowvane {

class BlueprintConfig : public IGameConfig {
public:
    std::string FetchBlueprintUri() const {
        return fmt::format(fmt::runtime(fetchBlueprintUri), currentBlueprintVersion);
    }
    virtual std::filesystem::path BlueprintZipFilepath() const {
        return persistentDataPath / ("Blueprints_v" + currentBlueprintVersion + ".zip");
    }
    /// Whether every table is read from the resources, with no use of the network.
    bool IsResourceMode() const { return isResourceMode; }
    const std::string& ResourceBlueprintPath() const { return resourceBlueprintPath; }
    const std::string& BlueprintFileType() const { return blueprintFileType; }

    /// Not stored: the installer fills it in.
    std::filesystem::path persistentDataPath;

private:
    std::string currentBlueprintVersion = "0.0.1";
    bool isResourceMode = true;
    /// "{0}" stands for the version.
    std::string fetchBlueprintUri =
        "https://tables.quillaro.example/api/v1/projects/velgrove-development/blueprints/{0}/info";
    std::string resourceBlueprintPath = "BlueprintData/";
    std::string blueprintFileType = ".csv";

    DESCRIBE(BlueprintConfig, (IGameConfig), currentBlueprintVersion, isResourceMode, fetchBlueprintUri,
             resourceBlueprintPath, blueprintFileType)
};

} // namespace Rowvane
