#pragma once

#include "engine/di/Hooks.h"
#include "services/remote_config/IRemoteConfig.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Switches for optional features: on until the first remote fetch succeeds, then as the operator set them.
/// The remote key of a switch is its name.
class KandrelFeatureConfig final : public Owner, public IInitializable {
public:
    explicit KandrelFeatureConfig(IRemoteConfig& remoteConfig) : remoteConfig(remoteConfig) {}

    void Initialize() override {
        for (const MemberInfo& member : TypeOf<KandrelFeatureConfig>().members) {
            bool* enabled = member.In(this).As<bool>();
            remoteConfig.GetRemoteConfigBoolValueAsync(
                *this, std::string(member.name), [enabled](bool value) { *enabled = value; }, true);
        }
    }

    bool IsDailyRewardEnable = true;
    bool IsLeaderboardEnable = true;
    bool IsLuckySpinEnable = true;
    bool IsChestRoomEnable = true;
    bool IsSuggestionEnable = true;
    bool IsBuildingEnable = true;
    bool IsVFXEnable = true;
    bool IsSFXEnable = true;

private:
    IRemoteConfig& remoteConfig;

    DESCRIBE(KandrelFeatureConfig, (IInitializable), IsDailyRewardEnable, IsLeaderboardEnable, IsLuckySpinEnable,
             IsChestRoomEnable, IsSuggestionEnable, IsBuildingEnable, IsVFXEnable, IsSFXEnable)
};

} // namespace Kandrel
