/*
 * Checks that the home screens call their hooks, tolerate a reduced view and lead to the level and
 * the shop and back. The subclass used for the hooks collects a word per click in a string, which
 * shows the order as well as any repeated call.
 */
#include "template_screens/home/HomeScreens.h"

#include "game/screens/HomeSimpleScreen.h"
#include "support/StockScreenTest.h"
#include "template_screens/collection/KandrelNewCollectionScreen.h"
#include "template_screens/gameplay/KandrelGameplayScreen.h"

namespace Kandrel {
namespace {

class HomeScreensTest : public Testing::StockScreenTest {};

using Testing::GamesHome;

TEST_F(HomeScreensTest, TheSimpleHomeCallsEachHookOnceHoweverOftenItWasOpened) {
    Launch();
    // Opening the screen twice with another in between would show handlers that are added on each
    // opening: the text would then read "shop shop" and so on.
    Open<GamesHome>();
    Open<KandrelGameplayScreenPresenter>();
    auto& home = Open<GamesHome>();

    Click(home.View->ShopButton);
    Click(home.View->PlayButton);
    Click(home.View->LevelButton);

    EXPECT_EQ(home.clicks, "shop play level ");
    // The click sound, too, is played once per button.
    EXPECT_EQ(std::ranges::count(app->machine.audio.Names(), "click_button"), 3);
}

TEST_F(HomeScreensTest, TheSimpleHomeNeedsOnlyItsPlayButton) {
    // Replaces the stock view before the launch with one that has no shop or level button; opening
    // it must cope with the unset references.
    settings.files["KandrelHomeSimpleScreenView.yaml"] = R"(
extends: BaseScreen
KandrelHomeSimpleScreenView: {PlayButton: Play}
children: {Play: {extends: Kit_Button}})";
    Launch();
    auto& home = Open<GamesHome>();

    Click(home.View->PlayButton);

    EXPECT_EQ(home.clicks, "play ");
}

TEST_F(HomeScreensTest, TheMainSceneInstallerOpensTheHomeThatLiesInTheScene) {
    // The view already lies in the scene, and the installer is given the canvas by a relative
    // path. The test opens no screen itself, so whatever is current afterwards came from the
    // installer.
    settings.files["Main.yaml"] = R"(
children:
  Canvas:
    extends: RootUICanvas
    children: {Show: {children: {KandrelHomeSimpleScreenView: {extends: KandrelHomeSimpleScreenView}}}}
  Installer: {KandrelMainSceneInstaller: {rootUICanvas: ../Canvas}})";
    Launch();
    app->OpenScene("Main");
    Settle();

    const auto home = Current<KandrelHomeSimpleScreenPresenter>();
    ASSERT_TRUE(home);
    // A tap point exists only if the button is really in reach, not just present.
    EXPECT_TRUE(EventSystem::FindTapPoint(home->View->PlayButton->Object()));
}

TEST_F(HomeScreensTest, TheGamesSimpleHomeHasAViewOfItsOwn) {
    Launch();
    EXPECT_EQ(Open<Quillaro::HomeSimpleScreenPresenter>().CurrentTransform()->name, "HomeSimpleScreenView");
}

TEST_F(HomeScreensTest, TapToPlayLeadsToTheLevelAndTheShopAndBothLeadBack) {
    Launch();
    Levels().SelectLevel(4);
    auto& home = Open<KandrelHomeTapToPlayScreenPresenter>();

    // The tap goes to a spot away from the buttons, as the screen itself starts the level.
    app->Tap({40, 700});
    Settle();
    const auto bar = Current<KandrelGameplayScreenPresenter>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->View->levelText->text, "Level 4");
    Click(bar->View->btnHome);

    // The home view from the first opening is used again, now that the bar has led back to it.
    Click(home.View->ShopButton);
    const auto shop = Current<KandrelNewCollectionScreenPresenter>();
    ASSERT_TRUE(shop);
    Click(shop->View->btnHome);
    EXPECT_TRUE(Current<KandrelHomeTapToPlayScreenPresenter>());
}

} // namespace
} // namespace Kandrel
