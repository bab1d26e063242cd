/*
 * Copies the AdMob app values between the SDK's loaded asset and the game's own settings, and
 * throws `ContentError` when that asset is missing.
 */
#include "services/ads/ThirdPartiesConfig.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace Services {
namespace {

std::shared_ptr<AdMobSdkSettings> LoadSdkSettings() {
    auto settings = AssetDatabase::Current().LoadResource<AdMobSdkSettings>(AdMobSdkSettings::ResourcePath);
    if (!settings)
        throw ContentError(fmt::format("There is no resource {}", AdMobSdkSettings::ResourcePath));
    return settings;
}

} // namespace

void AdMobSettings::LoadAdmobSetting() {
    // Only the `AdMobAppSettings` part is assigned, so the unit ids and `EnableTestMode` keep
    // their values.
    static_cast<AdMobAppSettings&>(*this) = *LoadSdkSettings();
}

void AdMobSettings::SaveAdmobSetting() const {
    const auto settings = LoadSdkSettings();
    static_cast<AdMobAppSettings&>(*settings) = *this;
    if (OnDataChange)
        OnDataChange(settings);
}

void AdMobSettings::AppIdChanged() {
    Log::Info("Admob app id changed");
}

} // namespace Services
