#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/UILabel.h"
#include "game/data/UserData.h"
#include "game/screens/GameScreen.h"

namespace Quillaro {

/// A strip of choices that slides sideways. Only the one in the middle of the screen is full size and can be pressed.
/// It takes drags, so that a swipe that begins on a choice does not press it.
class CarouselView : public GameScreenView, public IDragHandler {
public:
    /// Shows the middle choice, and follows swipes for as long as `opening` lasts.
    void Begin(Scope& opening, SignalBus& signalBus);

    Ref<Button> BtnLeft;
    Ref<Button> BtnRight;
    Ref<SceneObject> DiaryObj;

protected:
    /// From left to right.
    virtual std::vector<Ref<Button>> Choices() const = 0;

private:
    void Step(int direction);
    void Select(int index);

    int dollIndex = 0;
    Scope motion;

    DESCRIBE(CarouselView, (GameScreenView), BtnLeft, BtnRight, DiaryObj)
};

template <class Doll>
struct DollChoice {
    Ref<Button> btnDoll;
    Doll dollName{};

    DESCRIBE(DollChoice, (), btnDoll, dollName)
};
using DollConfig = DollChoice<EDoll>;
using BoyDollConfig = DollChoice<BoyDoll>;

template <class Doll>
class DollCarouselView : public CarouselView {
public:
    void OnChoose(Owner& owner, std::function<void(Doll)> choose) {
        for (const auto& [button, doll] : ListBtnDiary)
            button->OnClick.Subscribe(owner, [choose, doll] { choose(doll); });
    }

    std::vector<DollChoice<Doll>> ListBtnDiary;

private:
    std::vector<Ref<Button>> Choices() const override {
        std::vector<Ref<Button>> buttons;
        buttons.reserve(ListBtnDiary.size());
        for (const DollChoice<Doll>& choice : ListBtnDiary)
            buttons.push_back(choice.btnDoll);
        return buttons;
    }

    DESCRIBE(DollCarouselView, (CarouselView), ListBtnDiary)
};

class ChooseDiaryScreenView final : public DollCarouselView<EDoll> {
public:
    std::vector<Ref<UILabel>> TxtName;

    DESCRIBE(ChooseDiaryScreenView, (DollCarouselView), TxtName)
};

/// The first launch: whose diary is it?
class ChooseDiaryScreenPresenter final : public GameScreenPresenter<ChooseDiaryScreenView> {
public:
    ChooseDiaryScreenPresenter(SignalBus& signalBus, UserData& userData)
        : GameScreenPresenter(signalBus), userData(userData) {}

    Task<> BindData() override;

private:
    void OnViewReady() override;

    UserData& userData;

    DESCRIBE(ChooseDiaryScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(ChooseDiaryScreenPresenter, ScreenInfoAttribute("ChooseDiaryScreenView"))
};

class ChooseBoyDollScreenView final : public DollCarouselView<BoyDoll> {
    DESCRIBE(ChooseBoyDollScreenView, (DollCarouselView))
};

/// The first story that has a boy in it: who is he?
class ChooseBoyDollScreenPresenter final : public GameScreenPresenter<ChooseBoyDollScreenView> {
public:
    ChooseBoyDollScreenPresenter(SignalBus& signalBus, UserData& userData)
        : GameScreenPresenter(signalBus), userData(userData) {}

    Task<> BindData() override;

private:
    void OnViewReady() override;

    UserData& userData;

    DESCRIBE(ChooseBoyDollScreenPresenter, (GameScreenPresenter))
    ATTRIBUTES(ChooseBoyDollScreenPresenter, ScreenInfoAttribute("ChooseBoyDollScreenView"))
};

} // namespace Quillaro

// Described once, in ChoiceScreens.cpp, rather than in every file that opens these screens.
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ChooseDiaryScreenPresenter>();
extern template const Engine::TypeInfo& Engine::TypeOf<Quillaro::ChooseBoyDollScreenPresenter>();
