#include "blueprints/web/PreProcessBlueprintMobile.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace Rowvane {

Task<> PreProcessBlueprintMobile::LoadStreamAsset() {
    co_await MoveBlueprintToDevice(FileName, co_await LoadStreamingAssetFromWindow(FileName));
}

Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetFromWindow(const std::string& filename) {
    const std::filesystem::path file = CurrentDevice().system.Facts().dataFolder / "StreamingAssets" / filename;
    Log::Info("Load blueprint " + file.string());
    return RunOnThreadPool([file] { return Files::Read(file); });
}

Task<> PreProcessBlueprintMobile::MoveBlueprintToDevice(const std::string& fileName, std::string data) {
    const std::filesystem::path file = CurrentDevice().system.Facts().dataFolder / fileName;
    Log::Info("Move Blueprint To " + file.string());
    return RunOnThreadPool([file, data = std::move(data)] { Files::Write(file, data); });
}

} // namespace Rowvane
