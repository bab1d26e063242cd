/*
 * Holds the table of known remote config keys with their defaults, and reads defaults or remote
 * values through it. The helpers first find the row by key; the remote ones then ask the back end
 * under the row's `mapping` and pass the parsed default along. Defaults are kept as text, so a
 * wrong one shows up only when it is read. A key without a row is logged and gives zero, false or
 * an empty text, without asking the back end.
 */
#include "services/remote_config/RemoteConfigSetting.h"

#include "engine/core/Log.h"
#include "services/remote_config/RemoteText.h"

namespace Services {
namespace {

// The key doubles as the name used at the back end until content sets another mapping.
RemoteConfig Row(std::string_view key, const std::string& defaultValue) {
    return {std::string(key), std::string(key), defaultValue};
}

// A default that does not parse is logged with its key and becomes 0 or false, so callers cannot
// tell it from a real 0 or false.
template <class T>
T ParseDefault(const RemoteConfig& row, std::string_view typeName) {
    const std::optional<T> value = RemoteText::Parse<T>(row.defaultValue.Id());
    if (!value)
        Log::Error(fmt::format("Can not parse {} value from remote config key: {}", typeName, row.key));
    return value.value_or(T{});
}

} // namespace

// Fills the ads and misc lists only; `GameRemoteConfigs` gets no rows here.
RemoteConfigSetting::RemoteConfigSetting() {
    using namespace RemoteConfigKey;
    AdsRemoteConfigs = {
        Row(EnableBannerAD, "true"),
        Row(EnableInterstitialAD, "true"),
        Row(EnableMrecAD, "true"),
        Row(EnableAoaAD, "true"),
        Row(EnableRewardedAD, "true"),
        Row(EnableRewardedInterstitialAD, "true"),
        Row(EnableNativeAD, "true"),
        Row(IntervalLoadAds, "5"),
        Row(MinPauseSecondToShowAoaAD, "0"),
        Row(AoaStartSession, "2"),
        Row(InterstitialADInterval, "15"),
        Row(InterstitialADStartLevel, "1"),
        Row(InterstitialAdActivePlacements, ""),
        Row(DelayFirstIntersADInterval, "0"),
        Row(DelayFirstIntersNewSession, "0"),
        Row(ResetInterAdIntervalAfterRewardAd, "true"),
    };
    MiscRemoteConfigs = {Row(EnableUmp, "false")};
}

// The first match wins in the order ads, misc, game, so a game row that repeats an ads key is not
// reached. `EnableUmp`, for example, is missed in the first list and found in the second. The
// pointer leads into the list itself and is invalid once that list is reallocated or the setting
// is gone.
const RemoteConfig* RemoteConfigSetting::GetRemoteConfig(std::string_view key) const {
    for (const auto* rows : {&AdsRemoteConfigs, &MiscRemoteConfigs, &GameRemoteConfigs}) {
        if (const auto row = std::ranges::find(*rows, key, &RemoteConfig::key); row != rows->end())
            return &*row;
    }
    Log::Error(fmt::format("RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: {}", key));
    return nullptr;
}

namespace RemoteConfigHelpers {

int GetIntDefaultValue(const RemoteConfig& row) {
    return ParseDefault<int>(row, "int");
}

bool GetBoolDefaultValue(const RemoteConfig& row) {
    return ParseDefault<bool>(row, "bool");
}

float GetFloatDefaultValue(const RemoteConfig& row) {
    return ParseDefault<float>(row, "float");
}

// An unknown key is logged once, by the lookup, and gives 0.
int GetIntDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row ? GetIntDefaultValue(*row) : 0;
}

// The lookup's null stops the evaluation before the row is dereferenced.
bool GetBoolDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row && GetBoolDefaultValue(*row);
}

float GetFloatDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row ? GetFloatDefaultValue(*row) : 0;
}

std::string GetStringDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row ? row->defaultValue.Id() : "";
}

// For `InterstitialADInterval` the built-in default "15" is parsed to 15 and passed along;
// `FirebaseRemoteConfigMobile` returns it until the fetch has succeeded, and then 30 if the back
// end holds "30". The default is parsed on each call, so a malformed one is logged even when a
// remote value exists.
int GetIntRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row ? remoteConfig.GetRemoteConfigIntValue(row->mapping.Id(), GetIntDefaultValue(*row)) : 0;
}

// The default covers only a missing value: with `FirebaseRemoteConfigMobile`, a remote text that
// is no bool switches the feature off even if its default is true.
bool GetBoolRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row && remoteConfig.GetRemoteConfigBoolValue(row->mapping.Id(), GetBoolDefaultValue(*row));
}

float GetFloatRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting, std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row ? remoteConfig.GetRemoteConfigFloatValue(row->mapping.Id(), GetFloatDefaultValue(*row)) : 0;
}

// The default goes along as text, unparsed, so nothing is logged about its form.
std::string GetStringRemoteValue(const IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                 std::string_view key) {
    const RemoteConfig* row = setting.GetRemoteConfig(key);
    return row ? remoteConfig.GetRemoteConfigStringValue(row->mapping.Id(), row->defaultValue.Id()) : "";
}

} // namespace RemoteConfigHelpers
} // namespace Services
