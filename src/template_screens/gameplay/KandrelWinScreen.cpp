/*
 * Shows a win: it animates an item's unlock progress, plays the sound, spins the glow and fills in
 * the stars, with the visual parts run only where the view switches them on. The unlock task is
 * started without being awaited, so the sound and the stars do not wait for pictures to load. The
 * item is granted when the stored progress tween completes, and Dispose completes that tween
 * early.
 */
#include "template_screens/gameplay/KandrelWinScreen.h"

#include "engine/animation/Tweens.h"
#include "template_screens/common/ViewWiring.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

using enum KandrelItemData::Status;

namespace {

constexpr float progressSeconds = 0.5f;
constexpr float glowTurnSeconds = 5;

} // namespace

void KandrelWinScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    if (View->btnAds)
        View->btnAds->adServices = adService;
    OnClickIfPresent(View->btnHome, *this, &KandrelWinScreenPresenter::OnClickHome);
    OnClickIfPresent(View->btnReplay, *this, &KandrelWinScreenPresenter::OnClickReplay);
    OnClickIfPresent(View->btnNext, *this, &KandrelWinScreenPresenter::OnClickNext);
    OnClickIfPresent(View->btnAds, *this, &KandrelWinScreenPresenter::OnClickAds);
}

Task<> KandrelWinScreenPresenter::BindData(KandrelWinScreenModel model) {
    if (View->btnAds)
        View->btnAds->BindData(AdPlacement());
    ShowItemUnlockProgress(model);
    soundServices.PlaySoundWin();
    if (View->useLightGlow) {
        // One full turn takes 5 seconds and Yoyo then plays it backwards, so the glow swings to
        // and fro.
        Tweens::Spin(whileOpen, View->imgLightGlow->Object(), {0, 0, -360}, glowTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::endless, LoopMode::Yoyo);
    }
    // Awaited last, so binding ends with the stars while the sound and the glow have already
    // begun.
    if (View->useStarRate)
        co_await View->starRateView->SetStarRate(model.StarRate);
}

void KandrelWinScreenPresenter::Dispose() {
    KandrelBaseScreenPresenter::Dispose();
    if (!View)
        return;
    if (View->btnAds)
        View->btnAds->Dispose();
    // The scene may be going, and the item that was earned must not go with it.
    progress.Complete();
}

// Takes the model by value because nobody awaits this task: it may still be loading pictures after
// the caller's copy is gone.
Task<> KandrelWinScreenPresenter::ShowItemUnlockProgress(KandrelWinScreenModel model) {
    if (View->useItemUnlockProgressText) {
        AnimateProgress(model, [this](float value) {
            // Rounds to the nearest whole percent: 0.256 becomes 25.6 and shows as 26%.
            View->txtItemUnlockProgress->text = fmt::format("{}%", std::lround(value * 100));
        });
    }
    if (View->useItemUnlockProgressImage) {
        const auto picture =
            gameAssets.LoadAssetAsync<Sprite>(inventory.GetItemData(model.ItemId).ItemBlueprintRecord->ImageAddress);
        // A picture that is missing does not cost the player the item.
        co_await Settled(WhenAll({ShowPicture(*this, View->imgItemUnlockProgress, picture),
                                  ShowPicture(*this, View->imgItemUnlockProgressBackground, picture)}));
    }
    // Created even when both the image and the slider are off, since its completion is what
    // unlocks the item.
    progress = AnimateProgress(model, [this](float value) {
        if (View->useItemUnlockProgressImage)
            View->imgItemUnlockProgress->fillAmount = value;
        if (View->useItemUnlockProgressSlider)
            View->sliderItemUnlockProgress->SetValue(value);
    });

    // Going from 0.75 to 1 makes the item Owned when the half-second tween completes; going from
    // 0.5 to 0.75 marks it InProgress at once, without waiting for the tween.
    if (model.ItemUnlockNewValue >= 1) {
        progress.OnComplete([this, itemId = model.ItemId] { OnItemUnlock(itemId); });
        co_return;
    }
    // The player may have bought it meanwhile.
    if (const KandrelItemData* item = inventory.TryGetItemData(model.ItemId); !item || item->CurrentStatus != Owned)
        inventory.UpdateStatusItemData(model.ItemId, InProgress);
}

Tween KandrelWinScreenPresenter::AnimateProgress(const KandrelWinScreenModel& model, std::function<void(float)> show) {
    // Puts the old value on display before the first tween step, and has to come before `show` is
    // moved away below.
    show(model.ItemUnlockLastValue);
    return Tweens::Value(*this, model.ItemUnlockLastValue, model.ItemUnlockNewValue, progressSeconds, std::move(show))
        .SetEase(Ease::Linear);
}

void KandrelWinScreenPresenter::OnItemUnlock(const std::string& itemId) {
    inventory.UpdateStatusItemData(itemId, Owned);
}

void KandrelWinScreenPresenter::OpenHome() {
    screenManager.OpenScreen<KandrelHomeSimpleScreenPresenter>();
}

} // namespace Kandrel
