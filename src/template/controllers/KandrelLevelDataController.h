#pragma once

#include "engine/di/SignalBus.h"
#include "foundation/persistence/IHandleUserDataServices.h"
#include "template/TemplateSignals.h"
#include "template/controllers/KandrelInventoryDataController.h"
#include "template/tables/KandrelBlueprints.h"

namespace Kandrel {

/// Knows which level the player is on, and is told when one starts, is won, lost or skipped. Whatever changes the
/// progress saves every record, after its signal has been fired.
class KandrelLevelDataController final : public IKandrelControllerData {
public:
    KandrelLevelDataController(KandrelLevelBlueprint& levels, KandrelUserLevelData& data,
                               KandrelInventoryDataController& inventory, SignalBus& signalBus,
                               IHandleUserDataServices& userData);

    /// Adds a locked entry on first ask. Entries stay where they are when others are added.
    LevelData& GetLevelData(int level);
    LevelData& GetCurrentLevelData() { return GetLevelData(data.CurrentLevel); }
    /// The `Level` of the current entry, which a debug aid may have moved away from the entry's key.
    int CurrentLevel() { return GetCurrentLevelData().Level; }
    /// One for each row of the level table.
    std::vector<LevelData*> GetAllLevels();

    void SelectLevel(int level);
    void PlayCurrentLevel();
    void PassCurrentLevel(int time = 0);
    void LoseCurrentLevel(int time = 0);
    void SkipCurrentLevel(int time = 0);

    int TotalLose() const;
    int TotalWin() const;
    /// The highest passed level, or 0.
    int MaxLevel() const;
    /// The highest passed or skipped level, or 0.
    int TotalLevelSurpassed() const;
    /// Whether `level` is the next one to be opened.
    bool CheckLevelIsUnlockedStatus(int level) const;

    UnlockType UnlockedFeature() const { return data.UnlockedFeature; }
    bool IsFeatureUnlocked(UnlockType feature) const { return Overlaps(data.UnlockedFeature, feature); }
    void UnlockFeature(UnlockType feature) { data.UnlockedFeature = data.UnlockedFeature | feature; }

    /// The first level from `level` on that has rewards, or -1.
    int GetLevelUnlockReward(int level) const;
    /// The last level before `level` that has rewards, or 0.
    int GetLastLevelUnlockReward(int level) const;
    /// How far `level` lies between those two, from 0 to 1; 0 when no reward is left.
    float GetRewardProgress(int level) const;
    /// The first item of the next reward level that the player does not own.
    std::optional<std::string> GetRewardId(int currentLevel);
    std::optional<RewardMap> GetAltReward(int currentLevel) const;

private:
    void Advance();

    const KandrelLevelBlueprint& levels;
    KandrelUserLevelData& data;
    KandrelInventoryDataController& inventory;
    SignalBus& signalBus;
    IHandleUserDataServices& userData;

    DESCRIBE(KandrelLevelDataController, (IKandrelControllerData))
};

} // namespace Kandrel
