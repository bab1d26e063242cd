/*
 * Drives the screen manager through opening, covering, closing and destroying sample presenters in
 * a simulated app. A test opens presenters with the fixture's Open, then compares the journal of
 * binds, overlaps, shows and disposals with the expected order. TakeJournal hands the entries out
 * and empties the list, so each check covers only what happened since the one before. Closing,
 * destroying and scene changes end in later frames, which is why tests await them or run simulated
 * time before they look at status, alpha or parent.
 */
#include "screenflow/manager/ScreenManager.h"

#include "screenflow/SampleScreens.h"
#include "screenflow/manager/NotificationPopup.h"
#include "screenflow/presenters/ScreenExtensions.h"
#include "screenflow/scenes/SceneDirector.h"

namespace Brevant::Samples {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ScreenManagerTest = ScreenTest;

TEST_F(ScreenManagerTest, AScreenHidesTheOneBeneathWhichOpensAgainAfterIt) {
    const Ref<Home> home = Open<Home>();
    const Ref<Shop> shop = Open<Shop>();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("bind Home", "show Home", "bind Shop", "overlap Home", "dispose Home", "show Shop"));
    // Home is hidden, not closed. That difference lets the manager bring it back when Shop goes.
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Hide);
    EXPECT_EQ(AlphaOf(home), 0);

    // The second call must do nothing: the journal holds one close and one dispose of Shop. Home
    // is bound and shown again before Shop has finished closing, so its entries come first.
    shop->CloseView();
    shop->CloseView();
    app.RunFor(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("bind Home", "show Home", "close Shop", "dispose Shop"));
    EXPECT_EQ(Current(), "Home");
    EXPECT_EQ(AlphaOf(home), 1);
    // A closed view is kept under the hidden root instead of being destroyed, so the presenter
    // stays valid.
    EXPECT_EQ(shop->GetViewParent(), screens.CurrentHiddenRoot);
}

TEST_F(ScreenManagerTest, APopupLeavesTheScreenBeneathOpen) {
    const Ref<Home> home = Open<Home>();
    // Drops the entries from opening Home, so the list below belongs to the popup alone.
    TakeJournal();
    EXPECT_EQ(Open<Alert>()->GetViewParent(), screens.CurrentOverlayRoot);
    EXPECT_EQ(AlphaOf(home), 1);
    // Home gets an overlap but no dispose, since a popup doesn't hide it. For the same reason it
    // isn't bound or shown again once the popup is gone.
    app.Await(screens.CloseCurrentScreen());
    EXPECT_THAT(TakeJournal(), ElementsAre("bind Alert", "overlap Home", "show Alert", "popup Alert", "unpopup Alert",
                                           "close Alert", "dispose Alert"));
    EXPECT_EQ(Current(), "Home");
}

TEST_F(ScreenManagerTest, OnlyThePresenterDirectlyBeneathIsHidden) {
    const Ref<Home> home = Open<Home>();
    const Ref<Hint> hint = Open<Hint>();
    Open<Shop>();
    // Shop hides Hint, its direct neighbour, while Home two levels down keeps the status it had
    // beneath the popup.
    EXPECT_EQ(hint->GetScreenStatus(), ScreenStatus::Hide);
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Opened);
    // Closing walks back one presenter at a time: Shop gives way to Hint, Hint to Home, and after
    // Home nothing is current, which reads as an empty name.
    for (const char* next : {"Hint", "Home", ""}) {
        app.Await(screens.CloseCurrentScreen());
        EXPECT_EQ(Current(), next);
    }
}

TEST_F(ScreenManagerTest, OpeningAgainOnlyBindsOrBringsToTheTop) {
    // The first request isn't awaited before the second is made. Both must yield the same
    // presenter with two binds, but one show and one view under the root.
    const auto first = screens.OpenScreen<Home>();
    const Ref<Home> home = Open<Home>();
    EXPECT_EQ(app.Await(first), home);
    EXPECT_THAT(TakeJournal(), ElementsAre("bind Home", "show Home", "bind Home"));
    EXPECT_EQ(screens.CurrentRootScreen->Children().size(), 1);

    const Ref<Shop> shop = Open<Shop>();
    // Home lies beneath Shop here. Opening it again hides Shop and moves Home's view above it
    // among the siblings, and closing Home then leads back to Shop.
    Open<Home>();
    EXPECT_EQ(shop->GetScreenStatus(), ScreenStatus::Hide);
    EXPECT_GT(home->ViewSiblingIndex(), shop->ViewSiblingIndex());
    app.Await(screens.CloseCurrentScreen());
    EXPECT_EQ(Current(), "Shop");
}

TEST_F(ScreenManagerTest, APresenterMayCloseThePreviousOne) {
    const Ref<Home> home = Open<Home>();
    // The flag has to be set before Shop opens. Home then ends as Closed instead of Hide, so
    // nothing is left to return to when Shop closes.
    app.Await(screens.GetScreen<Shop>())->isClosePrevious = true;
    Open<Shop>();
    app.Await(screens.CloseCurrentScreen());
    EXPECT_EQ(home->GetScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(Current(), "");
}

TEST_F(ScreenManagerTest, WhatOpensRightAfterClosingAllStaysCurrent) {
    const Ref<Home> home = Open<Home>();
    const Ref<Hint> hint = Open<Hint>();
    // Not awaited, so Home opens again while its own closing may still be under way. The second
    // that follows gives a late end of that closing the chance to hide Home or clear the current
    // screen, which must not happen.
    screens.CloseAllScreen();
    Open<Home>();
    app.RunFor(1);
    EXPECT_EQ(Current(), "Home");
    EXPECT_EQ(AlphaOf(home), 1);
    EXPECT_EQ(home->GetViewParent(), screens.CurrentRootScreen);
    EXPECT_EQ(hint->GetScreenStatus(), ScreenStatus::Closed);
}

TEST_F(ScreenManagerTest, ScreensClosedTogetherStayClosedWhicheverEndsFirst) {
    const Ref<Home> home = Open<Home>();
    // Hint starts to close three frames before Home, so the two closings overlap. Whichever ends
    // last must not make Home current or visible again.
    Open<Hint>()->CloseView();
    app.Step(3);
    home->CloseView();
    app.RunFor(1);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(AlphaOf(home), 0);
}

TEST_F(ScreenManagerTest, AFailedCreationIsTriedAgain) {
    Open<Home>();
    // The first attempt has no usable content, the second finds a view of the wrong type. Neither
    // may leave an object under the root, so Home remains its one child.
    EXPECT_THROW(Open<Broken>(), ContentError);
    app.content.Write("SampleBroken.yaml", "extends: SamplePage");
    EXPECT_THROW(Open<Broken>(), ContentError) << "It has the wrong view";
    EXPECT_EQ(screens.CurrentRootScreen->Children().size(), 1);
    EXPECT_EQ(Current(), "Home");

    // The asset loaded by the failed attempt is released first, so that the next opening reads the
    // rewritten file.
    app.Get<IGameAssets>().ReleaseAsset("SampleBroken");
    app.content.Write("SampleBroken.yaml", "extends: SampleCard");
    Open<Broken>();
    EXPECT_EQ(Current(), "Broken");
}

TEST_F(ScreenManagerTest, ADestroyedViewGivesWayToTheScreenBeneath) {
    Open<Home>();
    const Ref<Shop> shop = Open<Shop>();
    // Recovery takes two frames: after the first the presenter is dead and no screen is current,
    // after the second Home is current. A later opening of Shop must create a new presenter.
    shop->DestroyView();
    app.Step();
    EXPECT_FALSE(shop);
    EXPECT_EQ(screens.CurrentActiveScreen().Value(), Ref<IScreenPresenter>());
    app.Step();
    EXPECT_EQ(Current(), "Home");
    EXPECT_TRUE(Open<Shop>());

    app.OpenScene();
    app.Step(2);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(Open<Home>());
}

TEST_F(ScreenManagerTest, ANewSceneDisposesOpenPresentersAndGetsNewOnes) {
    const Ref<Home> home = Open<Home>();
    Open<Shop>();
    TakeJournal();
    // The change isn't awaited yet. Shop is disposed within the call itself; Home has no entry
    // because it was already disposed when Shop covered it. Home's object lives on until the
    // change is done.
    const SceneHandle change = app.Get<SceneDirector>().LoadSingleSceneAsync("Garden");
    EXPECT_THAT(TakeJournal(), ElementsAre("dispose Shop"));
    EXPECT_EQ(Current(), "");
    // The id joins a scene prefix to the view's name. The prefix is empty here and becomes Garden
    // once that scene has loaded.
    EXPECT_EQ(home->ScreenId(), "/PageView");

    app.Await(change);
    EXPECT_FALSE(home);
    EXPECT_EQ(Open<Home>()->ScreenId(), "Garden/PageView");
}

TEST_F(ScreenManagerTest, AViewThatLiesInTheSceneIsAdopted) {
    // The view must lie under the root before the presenters are initialised, since that is where
    // they look for it.
    const Ref<SceneObject> view = app.Instantiate("SamplePage", screens.CurrentRootScreen);
    Container scene(World::Current().ActiveScene(), &app.Container());
    // Passing true binds Home at the start. Shop has no view under the root, so it logs an error
    // and is not bound.
    ExtensionMethod::InitScreenManually<Home>(scene, true);
    ExtensionMethod::InitScreenManually<Shop>(scene);
    scene.Start();
    EXPECT_THAT(TakeJournal(), ElementsAre("bind Home"));
    EXPECT_THAT(app.log.TakeErrors(),
                ElementsAre("The SampleCard object may be not instantiated in the RootUICanvas!!!"));
    EXPECT_EQ(Open<Home>()->CurrentTransform(), view);
}

TEST_F(ScreenManagerTest, TheBackKeyClosesTheTopScreenOrAsksToQuit) {
    // Runs a second after the key press so that transitions end before the name of the current
    // screen is read.
    const auto pressBack = [&] {
        app.PressKey(Key::Escape);
        app.RunFor(1);
        return Current();
    };
    // With Home as the last screen, the key opens the quit question instead of closing Home. A
    // second press closes the question like any other top screen.
    Open<Home>();
    EXPECT_EQ(pressBack(), "NotificationPopupPresenter");
    const Ref<NotificationPopupUIView> view = app.Await(screens.GetScreen<NotificationPopupPresenter>())->View;
    EXPECT_EQ(view->txtContent->text, "Do you really want to quit?");
    EXPECT_EQ(pressBack(), "Home");

    // Cancelling closes the question without quitting. The single sound belongs to the button, so
    // the key presses before it were silent.
    pressBack();
    app.Click(view->btnCancel->Object());
    app.RunFor(1);
    EXPECT_EQ(Current(), "Home");
    EXPECT_THAT(app.machine.audio.Names(), ElementsAre("button_click"));
    EXPECT_FALSE(app.app.HasQuit());

    pressBack();
    app.Click(view->btnOkNotice->Object());
    app.Step();
    EXPECT_TRUE(app.app.HasQuit());
}

TEST_F(ScreenManagerTest, TheBackKeyCanBeSwitchedOff) {
    app.Get<ScreenManager>().DisableBackToClose();
    app.PressKey(Key::Escape);
    app.RunFor(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

} // namespace
} // namespace Brevant::Samples
