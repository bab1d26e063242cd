/*
 * Tests the daily reward cycle at two levels. The first test works on the controller with its own
 * three-day table, moving time forward by relaunching the app and reading the state of the days as
 * a short string. The second opens a home screen defined here, expects the popup to appear on it,
 * clicks its claim button and follows the payment until the popup has closed. Relaunching keeps
 * the player's progress, and both tests depend on that.
 */
#include "platform/sdk/local/LocalNotifications.h"
#include "support/TemplateApp.h"
#include "template/daily_reward/KandrelDailyRewardPopup.h"
#include "template/daily_reward/KandrelDailyRewardService.h"

namespace Kandrel {
namespace {

using namespace std::chrono_literals;

class HomeView final : public BaseView {
    DESCRIBE(HomeView, (BaseView))
};

// The screen has no content of its own. It stands in for the game's home screen through
// IKandrelHomeScreen, and its attribute names the layout that the test supplies as DailyHome.yaml.
class Home final : public KandrelBaseScreenPresenter<HomeView>, public IKandrelHomeScreen {
public:
    using KandrelBaseScreenPresenter::KandrelBaseScreenPresenter;
    Task<> BindData() override { return {}; }

    DESCRIBE(Home, (KandrelBaseScreenPresenter))
    ATTRIBUTES(Home, ScreenInfoAttribute("DailyHome"))
};

struct DailyReward : Testing::TemplateTest {
    KandrelDailyRewardController& Daily() { return Get<KandrelDailyRewardController>(); }

    /// One letter for each day: locked, unlocked or claimed.
    std::string Cycle() {
        std::string letters;
        // The letters follow the order of the blueprint rows, so "UUL" means that days 1 and 2 are
        // unlocked and day 3 is still locked.
        for (const auto& [day, row] : Get<KandrelDailyRewardBlueprint>())
            letters += TextOf(Daily().GetDateRewardStatus(day)).front();
        return letters;
    }
    // The time away adds up over successive calls, because each relaunch continues from the moment
    // the previous one reached.
    std::string CheckAfter(TimeSpan away) {
        Relaunch(away);
        Daily().CheckRewardStatus();
        return Cycle();
    }
    // Returns null when no popup has turned up two seconds after the home screen opened, so
    // callers can test the result as a condition.
    Ref<KandrelDailyRewardPopupView> VisitHome() {
        app->Step(5);
        app->Await(Get<IScreenManager>().OpenScreen<Home>());
        app->RunFor(2);
        const auto popups = World::Current().FindAll<KandrelDailyRewardPopupView>();
        return popups.empty() ? nullptr : popups.front();
    }
};

TEST_F(DailyReward, OneDayUnlocksEveryTwentyFourHoursAndTheCycleRestartsOnceAllIsClaimed) {
    settings.files["Resources/BlueprintData/KandrelDailyReward.csv"] =
        "Day,Reward,RewardImage,Position,Size\n1,Coin:100,,,\n2,\"Coin:200,SunHat:1\",,,\n3,Coin:1,,,\n";
    Launch();
    EXPECT_EQ(CheckAfter(0h), "ULL");
    // One minute short of a day changes nothing. The next call brings the total to 24 hours and
    // opens day 2, and checking again with no time passed opens nothing more.
    EXPECT_EQ(CheckAfter(23h + 59min), "ULL");
    EXPECT_EQ(CheckAfter(1min), "UUL");
    EXPECT_EQ(CheckAfter(0h), "UUL");

    const auto& payments = Record<UpdateCurrencySignal>();
    // The claim adds up both open days, 100 + 200 = 300 coins, in a single signal. The second call
    // finds nothing left to claim and sends no further signal.
    Daily().ClaimAllAvailableReward({});
    Daily().ClaimAllAvailableReward({});
    EXPECT_THAT(payments, testing::ElementsAre(testing::FieldsAre("Coin", 300, 300)));
    EXPECT_TRUE(Get<KandrelInventoryDataController>().IsAlreadyContainedItem({{"SunHat", 1}}));

    // Five days away still open only one day. The second absence changes nothing because day 3 is
    // unclaimed, and the cycle restarts only at the first check after that claim.
    EXPECT_EQ(CheckAfter(120h), "CCU");
    EXPECT_EQ(CheckAfter(120h), "CCU");
    Daily().ClaimAllAvailableReward({});
    EXPECT_EQ(CheckAfter(0h), "ULL");
}

TEST_F(DailyReward, TheHomeScreenOffersItFromTheSecondLaunchAndAClaimPaysAndCloses) {
    settings.registerTypes = [](TypeRegistry& types) { types.Add<HomeView, Home>(); };
    settings.install = [](Container& container) { container.Bind<KandrelDailyRewardService>().AsInterfacesAndSelf(); };
    settings.files["DailyHome.yaml"] = R"(
extends: BaseScreen
HomeView: {}
children:
  Wallpaper: {extends: Kit_Wallpaper}
  Coins: {extends: CurrencyView}
)";
    Launch();
    // The first launch shows no popup but does schedule a reminder.
    EXPECT_FALSE(VisitHome());
    EXPECT_EQ(Get<Platform::LocalNotifications>().Scheduled().back().Title, "A present for you!");

    Relaunch(25h);
    const auto popup = VisitHome();
    ASSERT_TRUE(popup);
    const auto cells = popup->Object().GetAllInChildren<KandrelDailyRewardItemView>();
    // This has to stop the test on failure, since the cells are accessed by index up to 5 below.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0]->txtDayLabel->text, "DAY 1");
    EXPECT_EQ(cells[1]->txtDayLabel->text, "TODAY");
    EXPECT_EQ(cells[1]->txtValue->text, "75");
    EXPECT_EQ(cells[5]->txtValue->text, "");
    EXPECT_TRUE(cells[2]->objLockReward->IsActiveSelf());

    app->Click(popup->btnClaim->Object());
    // The cell is marked as claimed before the money arrives: the balance is still 0 here and
    // reaches 125 two seconds later. That is more than the 75 on today's cell, because the first
    // day had not been claimed either.
    app->RunFor(0.8);
    EXPECT_TRUE(cells[1]->objClaimed->IsActiveSelf());
    EXPECT_EQ(Get<KandrelInventoryDataController>().GetCurrencyValue(), 0);
    app->RunFor(2);
    EXPECT_EQ(Get<KandrelInventoryDataController>().GetCurrencyValue(), 125);
    EXPECT_TRUE(Get<IScreenManager>().CurrentActiveScreen().Value().As<Home>());

    // Nothing is left to claim after this relaunch, so the popup stays away.
    Relaunch();
    EXPECT_FALSE(VisitHome());
}

} // namespace
} // namespace Kandrel
