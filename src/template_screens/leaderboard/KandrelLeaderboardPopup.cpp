/*
 * Plays a climb up a generated ranking. Binding starts one coroutine that works out the old and
 * new rank from the level, fills the list, floats a copy of the player's row over it, counts the
 * rank down while the list scrolls beneath, and closes the popup. The delays share a stop token
 * and the popup's tweens are kept in a list, so Dispose can halt both before it destroys the copy.
 * Tweens and delays use unscaled time, so a paused game clock does not hold them up.
 */
#include "template_screens/leaderboard/KandrelLeaderboardPopup.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "template_screens/leaderboard/RandomNameGenerator.h"

namespace Kandrel {

namespace {

constexpr float scaleTime = 1;
// Puts the player's row fifth in sight, under the place where the copy floats.
constexpr int rowsAbovePlayer = 4;
constexpr float scrollDuration = 3;
constexpr int nameStyles = 7;
constexpr float yourNameSize = 50;
constexpr float otherNameSize = 30;

std::string RankLabel(std::int64_t rank) {
    return fmt::format("#{0}", rank);
}

} // namespace

void KandrelLeaderboardItemView::SetRank(int rank) {
    RankText->text = RankLabel(rank);
}

void KandrelLeaderboardItemView::SetRankUp(int rankUp) {
    RankUpText->text = std::to_string(rankUp);
}

Tween KandrelLeaderboardItemView::ShowRankUP() {
    return Tweens::Scale(*this, RankUpObject, 1, 0.3f).SetEase(Ease::OutBack);
}

void KandrelLeaderboardItemPresenter::BindData(const KandrelLeaderboardItemModel& model) {
    View->SetRank(model.Rank);
    View->NameText->text = model.Name;
    View->NameText->fontSize = model.IsYou ? yourNameSize : otherNameSize;
    View->FlagImage->sprite = model.CountryFlag;
    View->FlagImage->Object().SetActive(!model.IsYou);
    // The view may have shown another row before, and a tween left from then would go on scaling
    // the badge.
    Tweens::KillAll(*View->RankUpObject);
    View->RankUpObject->SetActive(model.IsYou);
    View->RankUpObject->localScale = Vector3(0);
    View->BackGround->sprite = model.IsYou ? View->YourSpriteBg : View->OtherSpriteBg;
    // A copy of the player's row inherits this zero alpha, which is why DoAnimation sets it back
    // to 1.
    View->Group->alpha = model.IsYou ? 0 : 1;
}

void KandrelLeaderBoardPopupPresenter::OnViewReady() {
    KandrelBasePopupPresenter::OnViewReady();
    View->CloseButton->OnClick.Subscribe(*this, [this] { CloseView(); });
}

Task<> KandrelLeaderBoardPopupPresenter::BindData() {
    DoAnimation();
    return {};
}

int KandrelLeaderBoardPopupPresenter::GetRankWithLevel(int level) const {
    // Past `MaxLevel` the curve would climb beyond the best rank, and below 0 it has no value.
    const float share = static_cast<float>(std::clamp(level, 0, View->MaxLevel)) / static_cast<float>(View->MaxLevel);
    // The fourth root makes the first levels climb fastest. With the view's defaults, level 1 of
    // 200 is a share of 0.005 with a root of about 0.266, so the player rises some 18,138 places
    // to rank 50,227. `MaxLevel` must be above 0, as it is the divisor.
    const float climbed = std::sqrt(std::sqrt(share)) * static_cast<float>(View->RankRange());
    return static_cast<int>(static_cast<float>(View->LowestRank) - climbed);
}

std::string KandrelLeaderBoardPopupPresenter::GetBetterThanText(int currentRank) const {
    // Counting half as many players again below the lowest rank keeps the text flattering: rank
    // 68365 of 102547.5 still beats 33.33%, and rank 156 beats 99.85%.
    const float players = static_cast<float>(View->LowestRank) * 1.5f;
    const float beaten = (players - static_cast<float>(currentRank)) / players * 100;
    return fmt::format("you are better than <color=#2DF2FF><size=120%>{0:.2f}%</size ></color > of people", beaten);
}

// Dispose kills only what was recorded here, so a tween added to DoAnimation has to pass through
// as well.
Tween KandrelLeaderBoardPopupPresenter::Track(Tween tween) {
    animationTweenList.push_back(tween.SetTimeMode(TimeMode::Unscaled));
    return tween;
}

Task<> KandrelLeaderBoardPopupPresenter::DoAnimation() {
    // A stop that was requested cannot be withdrawn, so each run needs a fresh source.
    animationCancelTokenSource = {};
    const std::stop_token cancel = animationCancelTokenSource.get_token();
    animationTweenList.clear();

    const int level = levels.GetCurrentLevelData().Level;
    // At level 0 the clamp makes both ranks equal; the two indexes then coincide and the climb is
    // 0 places.
    const int oldRank = GetRankWithLevel(level - 1);
    const int newRank = GetRankWithLevel(level);

    const Kandrel::CountryFlags& flags = *View->CountryFlags;
    std::vector<KandrelLeaderboardItemModel> rows;
    // The loop runs from four ranks better than the new one to three worse than the old one, which
    // is exactly this many rows. A climb from 241 to 156 takes ranks 152 to 244, so 93 rows, with
    // the player at indexes 4 and 89.
    rows.reserve(oldRank - newRank + 2 * rowsAbovePlayer);
    for (int rank = newRank - rowsAbovePlayer; rank <= oldRank + 3; ++rank)
        rows.emplace_back(rank, flags.GetRandomFlag(),
                          RandomNameGenerator::Generate(Random::Current().Range(1, nameStyles + 1)), false);
    const int newIndex = rowsAbovePlayer;
    const int oldIndex = oldRank - newRank + rowsAbovePlayer;
    // Keeps its generated name and flag, which do not show because the player's rows are
    // transparent.
    rows[newIndex].IsYou = true;
    rows[oldIndex] = {oldRank, flags.GetLocalDeviceFlagByDeviceLang(), "You", true};

    soundService.PlaySound(SFXLeaderboard);
    const Ref<KandrelLeaderboardAdapter> list = View->Adapter;
    co_await list->InitItemAdapter(std::move(rows), container);
    // Filling the list does not take the token, so a popup disposed meanwhile is noticed here,
    // before the list is used again.
    if (cancel.stop_requested())
        co_return;

    // Has to come before VisibleItem, which can only return the player's row once it has been
    // scrolled into sight.
    list->ScrollTo(oldIndex - rowsAbovePlayer);
    const Ref<SceneObject> cell = list->VisibleItem(oldIndex);
    if (!cell)
        throw std::logic_error("The player's row is not in sight");
    yourClone = World::Current().Instantiate(*cell, &View->YourRankerParentTransform->Object());
    RectTransform& place = RectTransform::Of(*yourClone);
    // Makes the copy fill its new parent, whatever place and size the cell had in the list.
    place.anchor = Anchor::Stretch;
    place.anchorMin = place.anchorMax = std::nullopt;
    place.margin = Vector4(0);
    place.size = Vector2(0);
    place.offset = Vector2(0);
    const Ref<KandrelLeaderboardItemView> you = yourClone->Get<KandrelLeaderboardItemView>();
    you->Group->alpha = 1;
    View->BetterThanText->text = GetBetterThanText(oldRank);

    Track(Tweens::Scale(*this, yourClone, 1.1f, scaleTime).SetEase(Ease::InOutBack));
    co_await Delay(scaleTime, TimeMode::Unscaled, cancel);

    Track(you->ShowRankUP());
    // Both counts and the scroll last equally long, so the places gained, the rank and the passing
    // rows arrive together.
    Track(Tweens::Count(*this, 0, oldRank - newRank, scrollDuration, [view = you](std::int64_t gained) {
              view->SetRankUp(static_cast<int>(gained));
          }).SetTarget(*you));
    Track(Tweens::Count(*this, oldRank, newRank, scrollDuration, [this, view = you](std::int64_t rank) {
              view->SetRank(static_cast<int>(rank));
              View->BetterThanText->text = GetBetterThanText(static_cast<int>(rank));
          }).SetTarget(*you));
    list->SmoothScrollTo(newIndex - rowsAbovePlayer, scrollDuration);
    co_await Delay(scrollDuration, TimeMode::Unscaled, cancel);

    Track(Tweens::Scale(*this, yourClone, 1, scaleTime).SetEase(Ease::InOutBack));
    // One second for the copy to shrink back and two more to read the result.
    co_await Delay(scaleTime + 2, TimeMode::Unscaled, cancel);
    CloseView();
}

void KandrelLeaderBoardPopupPresenter::Dispose() {
    KandrelBasePopupPresenter::Dispose();
    soundService.StopSound(SFXLeaderboard);
    animationCancelTokenSource.request_stop();
    if (View && View->Adapter)
        View->Adapter->StopScrolling();
    for (const Tween& tween : animationTweenList)
        tween.Kill();
    animationTweenList.clear();
    // There is no copy yet if the popup goes before the list has been filled.
    if (yourClone)
        yourClone->Destroy();
    yourClone = {};
}

} // namespace Kandrel
