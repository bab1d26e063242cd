/*
 * Gives the screen tests small screens and popups that write down what is done to them, and a
 * fixture that opens them in an app with a canvas. Presenter calls and screen signals go into one
 * journal, kept per app, so a test can check their order against each other. The name in each
 * presenter's attribute is that of a view file among the fixture's files.
 */
#pragma once

#include <gmock/gmock.h>

#include "screenflow/manager/IScreenManager.h"
#include "screenflow/presenters/BasePopupPresenter.h"
#include "screenflow/presenters/BaseScreenPresenter.h"
#include "screenflow/views/BaseView.h"
#include "support/FoundationApp.h"

namespace Brevant::Samples {

/// What the sample presenters have done, in order.
using Journal = std::vector<std::string>;

struct PageView : BaseView {
    DESCRIBE(PageView, (BaseView))
};

struct CardView : BaseView {
    DESCRIBE(CardView, (BaseView))
};

// Sits between a sample and its real base and takes over the base's constructors. Its overrides
// write their entry and do not pass the call on to Base.
template <class Base>
struct Journalled : Base {
    using Base::Base;

    // Base depends on the template argument, so DebugName is found only through `this`.
    void Note(std::string_view what) { PerApp<Journal>().push_back(fmt::format("{} {}", what, this->DebugName())); }
    void Dispose() override { Note("dispose"); }
    void OnOverlap() override { Note("overlap"); }
    Task<> BindData() override {
        Note("bind");
        return {};
    }

    DESCRIBE(Journalled, (Base))
};

// Repeating isClosePrevious in a struct makes it public, so a test can reach it. Each use needs
// its own semicolon, since the macro ends at the brace.
#define SAMPLE_PRESENTER(Name, Base, attribute)                                                                        \
    struct Name : Journalled<Base> {                                                                                   \
        using Journalled::Journalled;                                                                                  \
        using Journalled::isClosePrevious;                                                                             \
        DESCRIBE(Name, (Journalled))                                                                                   \
        ATTRIBUTES(Name, attribute)                                                                                    \
    }

SAMPLE_PRESENTER(Home, BaseScreenPresenter<PageView>, ScreenInfoAttribute("SamplePage"));
SAMPLE_PRESENTER(Shop, BaseScreenPresenter<CardView>, ScreenInfoAttribute("SampleCard"));
SAMPLE_PRESENTER(Hint, BasePopupPresenter<CardView>, PopupInfoAttribute("SampleCard"));
// Differs from Hint only in the attribute's flags, so a difference in how the two behave comes
// from those.
SAMPLE_PRESENTER(Alert, BasePopupPresenter<CardView>, PopupInfoAttribute("SampleCard", false, false, true));
// Its view file names a component that is not registered, for tests of a popup that cannot be
// built.
SAMPLE_PRESENTER(Broken, BasePopupPresenter<CardView>, PopupInfoAttribute("SampleBroken"));

// A popup with a model. It is not Journalled: the numbers it was bound with go into `shown`, in
// order, and only its signals reach the journal.
struct Gift : BasePopupPresenter<CardView, int> {
    using BasePopupPresenter::BasePopupPresenter;

    Task<> BindData(int coins) override {
        shown.push_back(coins);
        return {};
    }

    std::vector<int> shown;

    DESCRIBE(Gift, (BasePopupPresenter))
    ATTRIBUTES(Gift, PopupInfoAttribute("SampleCard"))
};

/// A scene with a canvas, whose screen signals go into the journal too.
class ScreenTest : public testing::Test {
protected:
    // The scene opens before the subscriptions, so signals sent meanwhile stay out of the journal.
    ScreenTest() {
        app.OpenScene();
        NoteSignal<ScreenShowSignal>("show");
        NoteSignal<ScreenCloseSignal>("close");
        NoteSignal<PopupShowedSignal>("popup");
        NoteSignal<PopupHiddenSignal>("unpopup");
    }

    template <class T>
    Ref<T> Open() {
        // Runs the app until the screen has opened, so the test gets a finished presenter.
        return app.Await(screens.OpenScreen<T>());
    }
    /// The class of the presenter on top; empty for none.
    std::string Current() const {
        const Ref<IScreenPresenter>& current = screens.CurrentActiveScreen().Value();
        return current ? current->Type().name : "";
    }
    // Empties the journal as it hands it over, so the next check sees only what came later.
    static Journal TakeJournal() { return std::exchange(PerApp<Journal>(), {}); }
    static float AlphaOf(const Ref<IScreenPresenter>& presenter) {
        return presenter->CurrentTransform()->Get<CanvasGroup>().alpha;
    }

    // Declared before the two references below, which are resolved from it. Garden extends a scene
    // with a canvas, while Pond is a bare object with one child.
    Testing::FoundationApp app{{.files = {{"SamplePage.yaml", R"(
extends: BaseScreen
PageView: {}
children:
  Paper: {RectTransform: {anchor: Stretch}, Image: {raycastTarget: false}}
  Play: {extends: Kit_Button, RectTransform: {anchor: Bottom, offset: [0, 100]}})"},
                                          {"SampleCard.yaml", R"(
extends: BasePopup
CardView: {}
children: {Panel: {extends: Kit_Panel}})"},
                                          {"SampleBroken.yaml", "NoSuchComponent: {}"},
                                          {"Garden.yaml", "extends: CanvasScene"},
                                          {"Pond.yaml", "children: {Frog: {}}"}},
                                .registerTypes = [](TypeRegistry& types) { types.Add<PageView, CardView>(); }}};
    IScreenManager& screens = app.Get<IScreenManager>();
    SignalBus& bus = app.Get<SignalBus>();

private:
    template <class Signal>
    void NoteSignal(std::string what) {
        // The bus is its own scope here, so the subscription ends with it. `what` is captured by
        // copy because the parameter is gone when the first signal comes.
        bus.Subscribe<Signal>(bus, [what](const Signal& signal) {
            PerApp<Journal>().push_back(what + " " + signal.ScreenPresenter->Type().name);
        });
    }
};

} // namespace Brevant::Samples
