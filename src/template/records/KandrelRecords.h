/*
 * Defines the player's saved state: one KandrelRecord per area, such as levels, inventory or daily
 * rewards, and the smaller structs that some of them hold in maps. The member initializers are the
 * state of a new player, since Init does nothing; loading later copies stored values over them.
 * Each record names its controller through ControllerType. DESCRIBE lists the members that
 * reflection sees, so a new field that is to be seen has to be added there as well.
 */
#pragma once

#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/OrderedMap.h"
#include "template/records/IKandrelLocalData.h"
#include "template/records/UnlockType.h"

namespace Kandrel {

// Declared only: pointers need no more, so the table headers stay out of this one.
struct KandrelItemRecord;
struct KandrelShopRecord;

struct LevelData {
    enum class Status { Locked, Passed, Skipped };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Locked, Passed, Skipped)

    int Level = 0;
    Status LevelStatus = Status::Locked;
    int StarCount = 0;
    int LoseCount = 0;
    int WinCount = 0;

    DESCRIBE(LevelData, (), Level, LevelStatus, StarCount, LoseCount, WinCount)
};

struct KandrelItemData {
    // The order of the values is the sort order of DefaultComparer: Owned first, Locked last.
    enum class Status { Owned, Unlocked, InProgress, Locked };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Owned, Unlocked, InProgress, Locked)

    /// Whether `x` comes before `y`: by status, then by the ads still to watch, then by id.
    struct DefaultComparer {
        bool operator()(const KandrelItemData& x, const KandrelItemData& y) const;
    };

    // Leaves both row pointers null until the tables are attached, and the status Locked.
    KandrelItemData() = default;
    KandrelItemData(std::string id, const KandrelShopRecord* shopRecord, const KandrelItemRecord* itemRecord,
                    Status status);

    std::string Id;
    Status CurrentStatus = Status::Locked;
    /// Rewarded ads still to watch before the item unlocks.
    int RemainingAdsProgress = 0;
    /// The item's table rows: never stored, but attached whenever the tables load. Null for an item not in the shop.
    const KandrelShopRecord* ShopBlueprintRecord = nullptr;
    const KandrelItemRecord* ItemBlueprintRecord = nullptr;

    // The row pointers are left out, as an address means nothing in the next run of the app.
    DESCRIBE(KandrelItemData, (), Id, CurrentStatus, RemainingAdsProgress)
};

struct KandrelCurrencyData {
    std::string Id;
    int Value = 0;
    int TotalEarned = 0;
    int MaxValue = 0;

    DESCRIBE(KandrelCurrencyData, (), Id, Value, TotalEarned, MaxValue)
};

// KandrelDailyRewardData has a member of the same name and therefore has to write the type as
// Kandrel::RewardStatus.
enum class RewardStatus { Locked, Unlocked, Claimed };
BOOST_DESCRIBE_ENUM(RewardStatus, Locked, Unlocked, Claimed)

struct KandrelUserLevelData final : KandrelRecord {
    // Default is 4 + 8 + 16 + 32 = 60, so DailyReward (64) and LuckySpin (128) are not unlocked at
    // first.
    UnlockType UnlockedFeature = UnlockType::Default;
    // Starts at the lowest value that CheckStored lets pass.
    int CurrentLevel = 1;
    // Starts empty; a level needs its entry here before SetLevelStatusByLevel can change it.
    OrderedMap<int, LevelData> LevelToLevelData;
    int LastUnlockRewardLevel = 0;

    /// Throws `std::out_of_range` for a level without an entry.
    void SetLevelStatusByLevel(int level, LevelData::Status status) { LevelToLevelData.at(level).LevelStatus = status; }
    std::optional<std::type_index> ControllerType() const override;
    void CheckStored() const override;

    DESCRIBE(KandrelUserLevelData, (KandrelRecord), UnlockedFeature, CurrentLevel, LevelToLevelData,
             LastUnlockRewardLevel)
};

struct KandrelInventoryData final : KandrelRecord {
    // Holds one string per category, so a new choice replaces the old one.
    OrderedMap<std::string, std::string> CategoryToChosenItem;
    OrderedMap<std::string, KandrelItemData> IDToItemData;
    OrderedMap<std::string, KandrelCurrencyData> IDToCurrencyData;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelInventoryData, (KandrelRecord), CategoryToChosenItem, IDToItemData, IDToCurrencyData)
};

struct KandrelAdsData final : KandrelRecord {
    int WatchedInterstitialAds = 0;
    int WatchedRewardedAds = 0;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelAdsData, (KandrelRecord), WatchedInterstitialAds, WatchedRewardedAds)
};

struct KandrelUserSettingData final : KandrelRecord {
    bool IsVibrationEnable = true;
    bool IsFlashLightEnable = true;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelUserSettingData, (KandrelRecord), IsVibrationEnable, IsFlashLightEnable)
};

struct KandrelCommonData final : KandrelRecord {
    bool IsFirstTimeOpenGame = true;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelCommonData, (KandrelRecord), IsFirstTimeOpenGame)
};

struct KandrelGameSessionData final : KandrelRecord {
    // Evaluated whenever a record is constructed: a new player gets the current moment, and a
    // stored date overwrites it on loading.
    DateTime FirstInstallDate = Calendar::Now();
    int OpenTime = 0;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelGameSessionData, (KandrelRecord), FirstInstallDate, OpenTime)
};

struct KandrelFTUEData final : KandrelRecord {
    std::vector<std::string> FinishedStep;
    std::string CurrentStep;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelFTUEData, (KandrelRecord), FinishedStep, CurrentStep)
};

struct KandrelDailyRewardData final : KandrelRecord {
    /// One for each day of the cycle, day 1 first.
    std::vector<Kandrel::RewardStatus> RewardStatus;
    // Keeps the default value of DateTime until a date is assigned, unlike the one below, which
    // starts at the present moment.
    DateTime LastRewardedDate;
    DateTime FirstTimeOpenedDate = Calendar::Now();

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelDailyRewardData, (KandrelRecord), RewardStatus, LastRewardedDate, FirstTimeOpenedDate)
};

/// The player's best scores; `KandrelLeaderBoardDataController` alone changes them.
struct KandrelLeaderBoardData final : KandrelRecord {
    /// UTC year, month (1-12) and day of the month: the best of that day.
    OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>> YearToMonthToDayToHighestScore;
    /// By whole weeks since Monday 0001-01-01 UTC.
    OrderedMap<int, int> WeekIndexToHighestScore;
    // Kept apart from the two maps, so reading it needs no walk through them; a new best has to be
    // written here too.
    int AllTimeHighestScore = 0;

    std::optional<std::type_index> ControllerType() const override;

    DESCRIBE(KandrelLeaderBoardData, (KandrelRecord), YearToMonthToDayToHighestScore, WeekIndexToHighestScore,
             AllTimeHighestScore)
};

} // namespace Kandrel
