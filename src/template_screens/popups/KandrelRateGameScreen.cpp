/*
 * Asks for a star rating and opens the store page only when the full number of stars was chosen. A
 * press on a star records the count and animates the images; Yes then reads that count. The star
 * animations belong to starChoice, which is reset before each new choice, while the pulse of the
 * Yes button is tied to the presenter.
 */
#include "template_screens/popups/KandrelRateGameScreen.h"

#include "engine/animation/Tweens.h"
#include "engine/device/Device.h"
#include "foundation/config/GameVersion.h"

namespace Kandrel {

namespace {

constexpr float pulseSeconds = 1;
constexpr float pulseScale = 1.1f;
constexpr float starInSeconds = 0.5f;
constexpr float starOutSeconds = 0.3f;

// The identifier goes into the address as it stands, without escaping.
std::string StorePageOf(std::string_view appIdentifier) {
    return fmt::format("https://play.google.com/store/apps/details?id={}", appIdentifier);
}

} // namespace

KandrelRateGameScreenPresenter::KandrelRateGameScreenPresenter(SignalBus& signalBus, Container& container,
                                                               IScreenManager& screenManager)
    : KandrelBasePopupPresenter(signalBus), container(container), screenManager(screenManager),
      storeUrl(StorePageOf(GameVersion::Identifier)) {}

void KandrelRateGameScreenPresenter::OnViewReady() {
    KandrelBasePopupPresenter::OnViewReady();
    View->YesButton->OnClick.Subscribe(*this, [this] { OnClickYes(); });
    View->LaterButton->OnClick.Subscribe(*this, [this] { OnClickLater(); });
    // The index is captured by value, so each button keeps its own: the one at index 2 reports 3
    // stars.
    for (int i = 0; i < std::ssize(View->StarButtons); ++i)
        View->StarButtons[i]->OnClick.Subscribe(*this, [this, i] { OnClickStar(i + 1); });

    // The pulse starts from the present scale, so it is set to 1 first; the button then swings
    // between 1 and 1.1, one second each way.
    View->YesButton->Object().localScale = Vector3(1);
    Tweens::Scale(*this, View->YesButton->Object(), pulseScale, pulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless, LoopMode::Yoyo);
}

Task<> KandrelRateGameScreenPresenter::BindData() {
    lastStarCount = 0;
    // Stops star animations left from an earlier choice, which would otherwise overwrite the zero
    // scales set below.
    starChoice.Reset();
    for (const Ref<Image>& star : View->StarImages)
        star->Object().localScale = Vector3(0);
    return {};
}

void KandrelRateGameScreenPresenter::OnClickStar(int count) {
    lastStarCount = count;
    // A star that is still on its way changes course.
    starChoice.Reset();
    // The lists may differ in length; the shorter one bounds the loop so that every index has an
    // image.
    const auto stars = std::min(std::ssize(View->StarButtons), std::ssize(View->StarImages));
    for (std::ptrdiff_t i = 0; i < stars; ++i) {
        const Ref<SceneObject> star = View->StarImages[i]->Object();
        // With five stars and a count of 3, indexes 0 to 2 grow to full size and 3 and 4 shrink
        // away. Stars already at their target are animated to the same value.
        if (i < count)
            Tweens::Scale(starChoice, star, 1, starInSeconds).SetEase(Ease::OutElastic);
        else
            Tweens::Scale(starChoice, star, 0, starOutSeconds).SetEase(Ease::OutCirc);
    }
}

void KandrelRateGameScreenPresenter::OnClickYes() {
    // With five buttons only a choice of 5 opens the page; 4, or no choice at all, just closes the
    // popup.
    if (lastStarCount == std::ssize(View->StarButtons))
        CurrentDevice().system.OpenUrl(storeUrl);
    CloseView();
}

} // namespace Kandrel
