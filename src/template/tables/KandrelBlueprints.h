#pragma once

#include "blueprints/tables/GenericBlueprintReader.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "template/records/UnlockType.h"

namespace Kandrel {

/// Amounts by currency id or item id.
using RewardMap = OrderedMap<std::string, int>;

struct KandrelLevelRecord {
    int Level = 0;
    std::string TemplateName;
    std::string Description;
    /// The ids of the items that the level unlocks.
    std::vector<std::string> Rewards;
    RewardMap AltReward;

    DESCRIBE(KandrelLevelRecord, (), Level, TemplateName, Description, Rewards, AltReward)
};

/// Levels run from 1 without gaps.
struct KandrelLevelBlueprint final : GenericBlueprintReaderByRow<int, KandrelLevelRecord> {
    BLUEPRINT(KandrelLevelBlueprint, "KandrelLevel", true)
};

struct KandrelItemRecord {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string ImageAddress;
    std::string Category;
    /// Owned from the start, and the first choice of its category.
    bool IsDefaultItem = false;

    DESCRIBE(KandrelItemRecord, (), Id, Name, Description, ImageAddress, Category, IsDefaultItem)
};

struct KandrelItemBlueprint final : GenericBlueprintReaderByRow<std::string, KandrelItemRecord> {
    BLUEPRINT(KandrelItemBlueprint, "KandrelItem", true)
};

struct KandrelCategoryItemRecord {
    std::string Id;
    std::string Icon;
    std::string Title;

    DESCRIBE(KandrelCategoryItemRecord, (), Id, Icon, Title)
};

struct KandrelCategoryItemBlueprint final : GenericBlueprintReaderByRow<std::string, KandrelCategoryItemRecord> {
    BLUEPRINT(KandrelCategoryItemBlueprint, "KandrelCategoryItem", true)
};

struct KandrelShopRecord {
    std::string Id;
    Kandrel::UnlockType UnlockType{};
    std::string CurrencyID;
    /// In that currency; for the `Ads` route, the number of ads to watch.
    int Price = 0;

    DESCRIBE(KandrelShopRecord, (), Id, UnlockType, CurrencyID, Price)
};

struct KandrelShopBlueprint final : GenericBlueprintReaderByRow<std::string, KandrelShopRecord> {
    BLUEPRINT(KandrelShopBlueprint, "KandrelShop", true)
};

struct KandrelCurrencyRecord {
    std::string Id;
    int Max = 0;
    /// The object template of one flying icon.
    std::string FlyingObject;

    DESCRIBE(KandrelCurrencyRecord, (), Id, Max, FlyingObject)
};

struct KandrelCurrencyBlueprint final : GenericBlueprintReaderByRow<std::string, KandrelCurrencyRecord> {
    BLUEPRINT(KandrelCurrencyBlueprint, "KandrelCurrency", true)
};

struct KandrelDailyRewardRecord {
    int Day = 0;
    RewardMap Reward;
    std::string RewardImage;
    /// Where the picture sits in its cell, when not as the cell's template has it.
    std::optional<Vector2> Position;
    std::optional<Vector2> Size;

    DESCRIBE(KandrelDailyRewardRecord, (), Day, Reward, RewardImage, Position, Size)
};

/// Days run from 1, in order.
struct KandrelDailyRewardBlueprint final : GenericBlueprintReaderByRow<int, KandrelDailyRewardRecord> {
    BLUEPRINT(KandrelDailyRewardBlueprint, "KandrelDailyReward", true)
};

struct RequireCondition {
    std::string RequireId;
    /// The condition's parameters, as a JSON object.
    std::string ConditionDetail;

    DESCRIBE(RequireCondition, (), RequireId, ConditionDetail)
};

struct KandrelFTUERecord {
    std::string Id;
    /// The step starts by itself when its screen is shown.
    bool EnableTrigger = false;
    std::string NextStepId;
    /// Completed together with this step.
    std::vector<std::string> PreviousSteps;
    std::string ScreenLocation;
    /// Must be finished before this step can start.
    std::vector<std::string> RequireTriggerComplete;
    /// A JSON list; see `GetRequireCondition`.
    std::string RequireCondition;
    std::string HighLightPath;
    bool ButtonCanClick = false;
    float Radius = 0;
    std::string HandAnchor;
    Vector3 HandRotation{};
    Vector2 HandSizeDelta{};

    std::vector<Kandrel::RequireCondition> GetRequireCondition() const;

    DESCRIBE(KandrelFTUERecord, (), Id, EnableTrigger, NextStepId, PreviousSteps, ScreenLocation,
             RequireTriggerComplete, RequireCondition, HighLightPath, ButtonCanClick, Radius, HandAnchor, HandRotation,
             HandSizeDelta)
};

struct KandrelFTUEBlueprint final : GenericBlueprintReaderByRow<std::string, KandrelFTUERecord> {
    BLUEPRINT(KandrelFTUEBlueprint, "KandrelFTUE", true)
};

struct KandrelMiscParamBlueprint final : GenericBlueprintReaderByCol {
    std::string PolicyAddress;
    std::string TermsAddress;

    DESCRIBE(KandrelMiscParamBlueprint, (GenericBlueprintReaderByCol), PolicyAddress, TermsAddress)
    ATTRIBUTES(KandrelMiscParamBlueprint, BlueprintReaderAttribute("KandrelMiscParam", true))
};

} // namespace Kandrel
