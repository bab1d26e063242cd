#include "blueprints/web/PreProcessBlueprintMobile.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace Rowvane {

Task<> PreProcessBlueprintMobile::LoadStreamAsset() {
    co_await MoveBlueprintToDevice(FileName, co_await LoadStreamingAssetFromWindow(FileName));
}

Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetFromWindow(const std::string& filename) {
    // The copy that was installed with the game's content, not one in the data folder.
    AssetDatabase& assets = AssetDatabase::Current();
    const std::string address = std::filesystem::path(filename).stem();
    Log::Info("Load blueprint " + assets.FileOf(address).string());
    return RunOnThreadPool([&assets, address] { return assets.Load<TextAsset>(address)->text; });
}

Task<> PreProcessBlueprintMobile::MoveBlueprintToDevice(const std::string& fileName, std::string data) {
    const std::filesystem::path file = CurrentDevice().system.Facts().dataFolder / fileName;
    Log::Info("Move Blueprint To " + file.string());
    return RunOnThreadPool([file, data = std::move(data)] { Files::Write(file, data); });
}

} // namespace Rowvane
