/*
 * Shows the reward days as grid cells and carries out the claim. Binding copies each table row
 * with its present status into a model, and the item presenter draws a cell from it. A claim
 * changes the controller's record first, then the copies in the grid are brought into line and
 * drawn again, and the popup closes after a short wait.
 */
#include "template/daily_reward/KandrelDailyRewardPopup.h"

#include "engine/animation/Tweens.h"

namespace Kandrel {

using enum RewardStatus;

void KandrelDailyRewardItemView::UpdateIconRectTransform(std::optional<Vector2> position, std::optional<Vector2> size) {
    RectTransform& icon = imgReward->Transform();
    icon.size = size.value_or(icon.size);
    if (position)
        icon.SetOffset(*position);
}

void KandrelDailyRewardItemPresenter::BindData(const KandrelDailyRewardItemModel& model) {
    const KandrelDailyRewardRecord& day = model.DailyRewardRecord;
    // A number is shown only for a single kind of reward: 100 of one item reads "100", while two
    // kinds count as 1 and leave the label blank.
    const int amount = day.Reward.size() == 1 ? day.Reward.begin()->second : 1;
    // The controller's index counts from 0 and the table's days from 1.
    const bool isToday = day.Day == dailyReward.GetCurrentDayIndex() + 1;

    View->imgReward->sprite = gameAssets.ForceLoadAsset<Sprite>(day.RewardImage);
    View->txtValue->text = amount == 1 ? "" : std::to_string(amount);
    View->txtDayLabel->text = isToday ? TodayLabel : fmt::format("{0}{1}", PrefixLabel, day.Day);
    View->objLockReward->SetActive(model.RewardStatus == Locked);
    View->objClaimed->SetActive(model.RewardStatus == Claimed);
    View->UpdateIconRectTransform(day.Position, day.Size);

    // The tick starts to grow while it is still hidden. A claim binds the cell again at once, which reveals it.
    if (model.RewardStatus != Claimed) {
        // Cells are bound repeatedly, so a tween from an earlier binding has to stop before the
        // scale returns to 0, or two would drive the same icon.
        Tweens::KillAll(*View->objClaimedCheckIcon);
        View->objClaimedCheckIcon->localScale = Vector3(0);
        Tweens::Scale(*View, View->objClaimedCheckIcon, 1, 1).SetEase(Ease::OutBounce);
    }
}

void KandrelDailyRewardPopupPresenter::OnViewReady() {
    KandrelBasePopupPresenter::OnViewReady();
    levels.UnlockFeature(UnlockType::DailyReward);
    View->btnClaim->OnClick.Subscribe(*this, &KandrelDailyRewardPopupPresenter::ClaimReward);
    View->btnClose->OnClick.Subscribe(*this, [this] {
        // Hiding the button keeps it from taking a second click while the view closes.
        CloseView();
        View->btnClose->Object().SetActive(false);
    });
}

Task<> KandrelDailyRewardPopupPresenter::BindData(KandrelDailyRewardPopupModel) {
    std::vector<KandrelDailyRewardItemModel> models;
    for (const auto& [day, row] : days)
        models.push_back({row, dailyReward.GetDateRewardStatus(day)});
    View->dailyRewardAdapter->InitItemAdapter(std::move(models), container);
    OfferClaim(dailyReward.CanClaimReward());
    return {};
}

void KandrelDailyRewardPopupPresenter::OfferClaim(bool canClaim) {
    View->btnClaim->Object().SetActive(canClaim);
    View->btnClose->Object().SetActive(!canClaim);
}

void KandrelDailyRewardPopupPresenter::ClaimReward() {
    // Done first, so the claim button is gone before the rewards are handled and cannot be pressed
    // twice.
    OfferClaim(false);
    KandrelDailyRewardAdapter& grid = *View->dailyRewardAdapter;
    OrderedMap<int, Ref<RectTransform>> cells;
    // Only cells on screen can be the start of a coin flight. A day that is scrolled out of view
    // is still paid, just without an animation.
    for (const ItemViewsHolder& cell : grid.VisibleItems())
        cells[cell.itemIndex] = RectTransform::Of(*cell.root);
    dailyReward.ClaimAllAvailableReward(cells);
    // The models still say unlocked here, so this binding restarts the tick from 0. The refresh
    // after the loop below then shows it growing; swapping the two steps would lose that restart.
    grid.ForceUpdateFullVisibleItems();

    logService.Log("Do Animation Claim Reward");
    if (Model && Model->OnClaimFinish)
        Model->OnClaimFinish();

    // The models hold copies of the statuses, so the claim already made in the controller has to
    // be repeated on them.
    for (KandrelDailyRewardItemModel& model : grid.Models) {
        if (model.RewardStatus == Unlocked)
            model.RewardStatus = Claimed;
    }
    grid.ForceUpdateFullVisibleItems();
    After(whileOpen, 1.5, [this] { CloseView(); });
}

} // namespace Kandrel
