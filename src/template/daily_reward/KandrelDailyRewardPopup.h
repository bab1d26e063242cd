/*
 * Declares the daily reward popup and the cells of its grid. The popup's presenter builds one item
 * model per table row and gives them to the adapter, which pairs each with a cell view and an item
 * presenter. Statuses and claims go through the shared `KandrelDailyRewardController`, so the
 * views hold nothing but references to scene parts.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/items/Adapters.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/daily_reward/KandrelDailyRewardController.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Kandrel {

// A snapshot taken when the popup is bound. It does not follow the controller, so whoever claims a
// day must update the status here too.
struct KandrelDailyRewardItemModel {
    KandrelDailyRewardRecord DailyRewardRecord;
    // The type is qualified because the member bears the same name and would otherwise hide it.
    Kandrel::RewardStatus RewardStatus{};
};

class KandrelDailyRewardItemView final : public TViewComponent {
public:
    /// What is not given stays as it is.
    void UpdateIconRectTransform(std::optional<Vector2> position, std::optional<Vector2> size);

    Ref<Image> imgReward;
    // Active only for a locked day, as `objClaimed` is only for a claimed one. An unlocked day
    // shows neither.
    Ref<SceneObject> objLockReward;
    Ref<SceneObject> objClaimed;
    // Scaled separately from `objClaimed`: it is reset to 0 and grows to 1 each time an unclaimed
    // day is bound.
    Ref<SceneObject> objClaimedCheckIcon;
    // Left blank when the amount is 1.
    Ref<UILabel> txtValue;
    Ref<UILabel> txtDayLabel;

    DESCRIBE(KandrelDailyRewardItemView, (TViewComponent), imgReward, objLockReward, objClaimed, objClaimedCheckIcon,
             txtValue, txtDayLabel)
};

class KandrelDailyRewardItemPresenter final
    : public BaseUIItemPresenter<KandrelDailyRewardItemView, KandrelDailyRewardItemModel> {
public:
    static constexpr const char* TodayLabel = "TODAY";
    // The trailing space belongs to the label, as the number is put straight after it: day 3 reads
    // "DAY 3".
    static constexpr const char* PrefixLabel = "DAY ";

    KandrelDailyRewardItemPresenter(IGameAssets& gameAssets, KandrelDailyRewardController& dailyReward)
        : BaseUIItemPresenter(gameAssets), dailyReward(dailyReward) {}

    void BindData(const KandrelDailyRewardItemModel& model) override;

private:
    // Asked for the current day at each binding, so the today label follows the controller and not
    // the model.
    KandrelDailyRewardController& dailyReward;

    DESCRIBE(KandrelDailyRewardItemPresenter, (ItemPresenter))
};

// Adds no behaviour; it only ties the model, view and presenter types of a cell together.
class KandrelDailyRewardAdapter final : public BasicGridAdapter<KandrelDailyRewardItemModel, KandrelDailyRewardItemView,
                                                                KandrelDailyRewardItemPresenter> {
    DESCRIBE(KandrelDailyRewardAdapter, (ItemAdapter))
};

class KandrelDailyRewardPopupView final : public BaseView {
public:
    Ref<KandrelDailyRewardAdapter> dailyRewardAdapter;
    // `OfferClaim` shows either this button or `btnClose`, so until a claim is made the player is
    // not offered the close button.
    Ref<Button> btnClaim;
    Ref<Button> btnClose;

    DESCRIBE(KandrelDailyRewardPopupView, (BaseView), dailyRewardAdapter, btnClaim, btnClose)
};

// The callback runs after the rewards have been claimed in the controller, but before the popup
// closes.
struct KandrelDailyRewardPopupModel {
    /// May be empty.
    std::function<void()> OnClaimFinish;
};

/// The days of the cycle in a grid, with one button that claims all that are due.
class KandrelDailyRewardPopupPresenter final
    : public KandrelBasePopupPresenter<KandrelDailyRewardPopupView, KandrelDailyRewardPopupModel> {
public:
    KandrelDailyRewardPopupPresenter(SignalBus& signalBus, ILogService& logService, Container& container,
                                     KandrelDailyRewardController& dailyReward, KandrelDailyRewardBlueprint& days,
                                     KandrelLevelDataController& levels)
        : KandrelBasePopupPresenter(signalBus, logService), container(container), dailyReward(dailyReward), days(days),
          levels(levels) {}

    using KandrelBasePopupPresenter::BindData;
    // Fills the grid at once and has nothing to wait for. The callback is not used here;
    // `ClaimReward` reads it later from the stored `Model`.
    Task<> BindData(KandrelDailyRewardPopupModel model) override;

private:
    void OnViewReady() override;
    void ClaimReward();
    void OfferClaim(bool canClaim);

    Container& container;
    KandrelDailyRewardController& dailyReward;
    const KandrelDailyRewardBlueprint& days;
    KandrelLevelDataController& levels;

    DESCRIBE(KandrelDailyRewardPopupPresenter, (KandrelBasePopupPresenter))
    ATTRIBUTES(KandrelDailyRewardPopupPresenter, PopupInfoAttribute("KandrelDailyRewardPopupView", false))
};

} // namespace Kandrel
