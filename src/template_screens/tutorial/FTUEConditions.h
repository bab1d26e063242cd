#pragma once

#include "engine/core/Json.h"
#include "template/controllers/KandrelInventoryDataController.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Kandrel {

/// Compares numbers by the words that tutorial tables use.
class KandrelFTUEHelper {
public:
    struct FTUECondition {
        static constexpr std::string_view Equal = "Equal";
        static constexpr std::string_view NotEqual = "NotEqual";
        static constexpr std::string_view Higher = "Higher";
        static constexpr std::string_view Lower = "Lower";
        static constexpr std::string_view HighEqual = "HighEqual";
        static constexpr std::string_view LowEqual = "LowEqual";
    };

    /// Throws `std::out_of_range` for any other word.
    bool CompareIntWithCondition(int left, int right, std::string_view condition) const;
    /// "Equal" allows a difference below the smallest positive float.
    bool CompareFloatWithCondition(float left, float right, std::string_view condition) const;

    DESCRIBE(KandrelFTUEHelper, ())
};

/// One kind of requirement that a tutorial step can name in its row.
class IFtueCondition {
public:
    virtual ~IFtueCondition() = default;

    /// The `RequireId` of the rows that use it.
    virtual std::string Id() const = 0;
    /// `detail` is the condition's JSON object.
    virtual bool IsPassedCondition(const std::string& detail) = 0;

    DESCRIBE(IFtueCondition, ())
};

/// A condition whose detail is read into a `T`.
template <class T>
class FtueCondition : public IFtueCondition {
public:
    bool IsPassedCondition(const std::string& detail) final { return IsPassedCondition(Json::Deserialize<T>(detail)); }

protected:
    virtual bool IsPassedCondition(const T& model) = 0;

    DESCRIBE(FtueCondition, (IFtueCondition))
};

struct FTUEPassedLevelConditionModel {
    int Level = 0;

    DESCRIBE(FTUEPassedLevelConditionModel, (), Level)
};

/// Holds from the given level on.
class FTUEPassedLevelCondition final : public FtueCondition<FTUEPassedLevelConditionModel> {
public:
    explicit FTUEPassedLevelCondition(KandrelLevelDataController& levels) : levels(levels) {}

    std::string Id() const override { return "passed_level"; }

private:
    bool IsPassedCondition(const FTUEPassedLevelConditionModel& model) override {
        return levels.CurrentLevel() >= model.Level;
    }

    KandrelLevelDataController& levels;

    DESCRIBE(FTUEPassedLevelCondition, (FtueCondition))
};

struct FTUELoseCountModel {
    int Count = 0;

    DESCRIBE(FTUELoseCountModel, (), Count)
};

/// Holds while the losses over all levels are exactly the given number.
class FTUELoseCountCondition final : public FtueCondition<FTUELoseCountModel> {
public:
    explicit FTUELoseCountCondition(KandrelLevelDataController& levels) : levels(levels) {}

    std::string Id() const override { return "lose_count"; }

private:
    bool IsPassedCondition(const FTUELoseCountModel& model) override { return levels.TotalLose() == model.Count; }

    KandrelLevelDataController& levels;

    DESCRIBE(FTUELoseCountCondition, (FtueCondition))
};

struct FTUEEnoughCurrencyContidionModel {
    /// One of the words of `KandrelFTUEHelper::FTUECondition`.
    std::string Condition;
    std::string Id;
    int Value = 0;

    DESCRIBE(FTUEEnoughCurrencyContidionModel, (), Condition, Id, Value)
};

/// Compares a balance with the given value.
class FTUEEnoughCurrencyCondition final : public FtueCondition<FTUEEnoughCurrencyContidionModel> {
public:
    FTUEEnoughCurrencyCondition(KandrelInventoryDataController& inventory, KandrelFTUEHelper& helper)
        : inventory(inventory), helper(helper) {}

    std::string Id() const override { return "enough_currency"; }

private:
    bool IsPassedCondition(const FTUEEnoughCurrencyContidionModel& model) override {
        return helper.CompareIntWithCondition(inventory.GetCurrencyValue(model.Id), model.Value, model.Condition);
    }

    KandrelInventoryDataController& inventory;
    KandrelFTUEHelper& helper;

    DESCRIBE(FTUEEnoughCurrencyCondition, (FtueCondition))
};

} // namespace Kandrel
