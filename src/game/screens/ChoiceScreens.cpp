/*
 * Runs two sliding strips of dolls and turns a press on the middle one into stored user data and a
 * change of state. Arrows and swipes both go through `Step` to `Select`, the one place that moves
 * the strip, scales the choices and decides what can be pressed. Each presenter wires its choices
 * in `OnViewReady`, and its `BindData` starts the strip from the middle again.
 */
#include "game/screens/ChoiceScreens.h"

#include "engine/animation/Tweens.h"
#include "game/states/BoyStates.h"
#include "game/states/OpeningStates.h"

namespace Quillaro {
namespace {

// Counted from zero. The strip rests at local x 0 on this choice, so index 0 puts it at (1 - 0) *
// 700 = 700 and index 2 at -700.
constexpr int middleChoice = 1;
constexpr float choicePitch = 700;
constexpr float restingScale = 0.7f;
constexpr float stepSeconds = 0.3f;

} // namespace

void CarouselView::Begin(Scope& opening, SignalBus& signalBus) {
    BtnLeft->OnClick.Subscribe(opening, [this] { Step(-1); });
    BtnRight->OnClick.Subscribe(opening, [this] { Step(1); });
    signalBus.Subscribe<PlayerSwipeOrientSignal>(opening, [this](const PlayerSwipeOrientSignal& swipe) {
        // The strip follows the finger: a swipe to the right brings in the choice on the left.
        Step(swipe.SwipeOrient == SwipeOrient::Right ? -1 : 1);
    });
    Select(middleChoice);
}

void CarouselView::Step(int direction) {
    // The arrows' state doubles as the range check, so a swipe past either end does nothing.
    if ((direction < 0 ? BtnLeft : BtnRight)->interactable)
        Select(dollIndex + direction);
}

void CarouselView::Select(int index) {
    dollIndex = index;
    // Stops the last step's tweens, which would otherwise go on pulling at the same scale and
    // position.
    motion.Reset();
    const std::vector<Ref<Button>> choices = Choices();
    for (int i = 0; i < std::ssize(choices); ++i) {
        choices[i]->interactable = i == index;
        if (i == index)
            Tweens::Scale(motion, choices[i]->Object(), 1, stepSeconds).SetEase(Ease::Linear);
        else
            choices[i]->Object().localScale = Vector3(restingScale);
    }
    Tweens::MoveLocalX(motion, DiaryObj, (middleChoice - index) * choicePitch, stepSeconds).SetEase(Ease::Linear);
    BtnLeft->interactable = index > 0;
    BtnRight->interactable = index + 1 < std::ssize(choices);
}

void ChooseDiaryScreenPresenter::OnViewReady() {
    GameScreenPresenter::OnViewReady();
    View->OnChoose(*this, [this](EDoll doll) {
        // Stored before the state changes, so that whatever reacts to the change finds the choice
        // in place.
        userData.Doll = doll;
        GoTo<CutDollState>();
    });
}

Task<> ChooseDiaryScreenPresenter::BindData() {
    View->Begin(whileOpen, signalBus);
    for (const Ref<UILabel>& name : View->TxtName)
        name->text = "< Diary >";
    return {};
}

void ChooseBoyDollScreenPresenter::OnViewReady() {
    GameScreenPresenter::OnViewReady();
    View->OnChoose(*this, [this](BoyDoll doll) {
        userData.BoyDoll = doll;
        userData.IsFirstTimeSetUpBoyDoll = false;
        GoTo<DressUpBoyState>();
    });
}

Task<> ChooseBoyDollScreenPresenter::BindData() {
    View->Begin(whileOpen, signalBus);
    return {};
}

} // namespace Quillaro

template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ChooseDiaryScreenPresenter>();
template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ChooseBoyDollScreenPresenter>();
