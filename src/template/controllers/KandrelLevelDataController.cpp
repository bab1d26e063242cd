/*
 * Moves the player through the levels and answers questions about progress and rewards. Entries in
 * the player's record are created on demand and hold a status with win and loss counts. Winning or
 * skipping updates the entry, fires a signal and then steps to the next level, and that step is
 * what saves; losing stays on the level and saves by itself. The reward queries scan the level
 * table forwards or backwards from a level and build on one another.
 */
#include "template/controllers/KandrelLevelDataController.h"

namespace Kandrel {

using enum LevelData::Status;

namespace {

int Sum(const KandrelUserLevelData& data, int LevelData::* count) {
    int sum = 0;
    for (const auto& [level, entry] : data.LevelToLevelData)
        sum += entry.*count;
    return sum;
}

// Compares the entry's own `Level` and not its key. If no entry has a status that counts, the
// result is 0.
int HighestLevel(const KandrelUserLevelData& data, bool (*counts)(LevelData::Status)) {
    int highest = 0;
    for (const auto& [level, entry] : data.LevelToLevelData) {
        if (counts(entry.LevelStatus))
            highest = std::max(highest, entry.Level);
    }
    return highest;
}

} // namespace

KandrelLevelDataController::KandrelLevelDataController(KandrelLevelBlueprint& levels, KandrelUserLevelData& data,
                                                       KandrelInventoryDataController& inventory, SignalBus& signalBus,
                                                       IHandleUserDataServices& userData)
    : levels(levels), data(data), inventory(inventory), signalBus(signalBus), userData(userData) {}

LevelData& KandrelLevelDataController::GetLevelData(int level) {
    // An entry that exists is left untouched, so asking again never resets its status or counts.
    return data.LevelToLevelData.try_emplace(level, LevelData{.Level = level}).first.value();
}

std::vector<LevelData*> KandrelLevelDataController::GetAllLevels() {
    std::vector<LevelData*> all;
    // Asking for each row also creates its entry, so afterwards the record has one for each level
    // in the table.
    for (const auto& [level, row] : levels)
        all.push_back(&GetLevelData(level));
    return all;
}

void KandrelLevelDataController::SelectLevel(int level) {
    data.CurrentLevel = level;
    userData.SaveAll();
}

void KandrelLevelDataController::PlayCurrentLevel() {
    signalBus.Fire(LevelStartedSignal{data.CurrentLevel});
}

void KandrelLevelDataController::PassCurrentLevel(int time) {
    ++GetCurrentLevelData().WinCount;
    data.SetLevelStatusByLevel(data.CurrentLevel, Passed);
    signalBus.Fire(LevelEndedSignal{.Level = data.CurrentLevel, .IsWin = true, .Time = time});
    // A subscriber may have selected another level.
    if (LevelData& current = GetCurrentLevelData(); current.LevelStatus == Locked)
        current.LevelStatus = Passed;
    // Steps on from whatever level is current by now: if a subscriber selected 7 during the
    // signal, level 8 comes next.
    Advance();
}

void KandrelLevelDataController::LoseCurrentLevel(int time) {
    signalBus.Fire(LevelEndedSignal{.Level = data.CurrentLevel, .IsWin = false, .Time = time});
    // Counted after the signal, so a subscriber that reads the loss count still sees it without
    // this loss.
    ++GetCurrentLevelData().LoseCount;
    userData.SaveAll();
}

void KandrelLevelDataController::SkipCurrentLevel(int time) {
    // Only a locked level becomes skipped. One that was passed earlier and is played again keeps
    // its better status.
    if (LevelData& current = GetCurrentLevelData(); current.LevelStatus == Locked)
        current.LevelStatus = Skipped;
    signalBus.Fire(LevelSkippedSignal{data.CurrentLevel, time});
    Advance();
}

// There is no upper limit here, so the current level can run past the last row of the table.
// Saving is left to `SelectLevel`.
void KandrelLevelDataController::Advance() {
    SelectLevel(data.CurrentLevel + 1);
}

int KandrelLevelDataController::TotalLose() const {
    return Sum(data, &LevelData::LoseCount);
}

int KandrelLevelDataController::TotalWin() const {
    return Sum(data, &LevelData::WinCount);
}

int KandrelLevelDataController::MaxLevel() const {
    return HighestLevel(data, [](LevelData::Status status) { return status == Passed; });
}

int KandrelLevelDataController::TotalLevelSurpassed() const {
    return HighestLevel(data, [](LevelData::Status status) { return status != Locked; });
}

bool KandrelLevelDataController::CheckLevelIsUnlockedStatus(int level) const {
    int lastSkipped = -1;
    for (int position = 0; const auto& [key, entry] : data.LevelToLevelData) {
        if (entry.LevelStatus == Skipped)
            lastSkipped = position;
        ++position;
    }
    // With nothing passed or skipped this is max(-1, 0) + 1, so level 1 is the one that opens.
    return level == std::max(lastSkipped, MaxLevel()) + 1;
}

int KandrelLevelDataController::GetLevelUnlockReward(int level) const {
    // The row count serves as the highest id, which relies on ids running from 1 without gaps. The
    // starting level is included in the search.
    for (; level <= std::ssize(levels); ++level) {
        if (!levels.GetDataById(level).Rewards.empty())
            return level;
    }
    return -1;
}

int KandrelLevelDataController::GetLastLevelUnlockReward(int level) const {
    // Players go on past the end of the table.
    for (int before = std::min<int>(level - 1, std::ssize(levels)); before >= 1; --before) {
        if (!levels.GetDataById(before).Rewards.empty())
            return before;
    }
    return 0;
}

float KandrelLevelDataController::GetRewardProgress(int level) const {
    const int next = GetLevelUnlockReward(level);
    if (next == -1)
        return 0;
    const int last = GetLastLevelUnlockReward(level);
    // For a level of 1 or more, `next` is at least `level` and `last` is below it, so the divisor
    // is never 0. With rewards at 5 and 10, level 7 gives 2 / 5 = 0.4 and level 10 gives 1.
    return static_cast<float>(level - last) / static_cast<float>(next - last);
}

std::optional<std::string> KandrelLevelDataController::GetRewardId(int currentLevel) {
    const int next = GetLevelUnlockReward(currentLevel);
    if (next == -1)
        return std::nullopt;
    // Only the nearest reward level is looked at. If the player owns all its items the result is
    // empty, even when later levels have more.
    for (const std::string& id : levels.GetDataById(next).Rewards) {
        if (inventory.GetItemData(id).CurrentStatus != KandrelItemData::Status::Owned)
            return id;
    }
    return std::nullopt;
}

std::optional<RewardMap> KandrelLevelDataController::GetAltReward(int currentLevel) const {
    const int next = GetLevelUnlockReward(currentLevel);
    // The level is chosen by its `Rewards`, not by whether it has an `AltReward`.
    return next == -1 ? std::nullopt : std::optional(levels.GetDataById(next).AltReward);
}

} // namespace Kandrel
