/*
 * Tests the inventory controller: currency balances, coins that fly to a counter, and items built
 * from CSV tables plus stored state. The fixture writes the tables into the settings before
 * launch, and a test can replace them before a relaunch to see how old saves meet new data.
 * Currency tests follow one rule throughout: an amount is credited exactly once, whatever happens
 * to its animation.
 */
#include "support/TemplateApp.h"
#include "template/widgets/KandrelCurrencyView.h"

namespace Kandrel {
namespace {

using enum KandrelItemData::Status;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int largest = std::numeric_limits<int>::max();

// The shop sells B and D, which makes them Unlocked. A is a default item and starts Owned, while C
// is in neither group and starts Locked. Gem names a template that does not exist, so its flight
// fails on purpose.
struct Inventory : Testing::TemplateTest {
    Inventory() {
        SetTable("Currency", "Id,Max,FlyingObject\nCoin,1000,\nTemp_Coin,1000,\nGem,1000,NoSuchTemplate\n");
        SetItems("A,,,,Hat,TRUE\nB,,,,Hat,FALSE\nC,,,,Bag,FALSE\nD,,,,Hat,FALSE\n");
        SetTable("Shop", "Id,UnlockType,CurrencyID,Price\nB,\"Ads,Gift\",Coin,3\nD,SoftCurrency,Coin,9\n");
    }

    void SetTable(const std::string& name, const std::string& csv) {
        settings.files["Resources/BlueprintData/Kandrel" + name + ".csv"] = csv;
    }
    void SetItems(const std::string& rows) {
        SetTable("Item", "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n" + rows);
    }
    KandrelInventoryDataController& Bag() { return Get<KandrelInventoryDataController>(); }
    Ref<RectTransform> Source() { return app->Show("Kit_Button")->Get<RectTransform>(); }
    // The search includes the overlay root itself, hence the minus one.
    int CountFlying() {
        return static_cast<int>(Get<IScreenManager>().CurrentOverlayRoot->GetAllInChildren<RectTransform>().size()) - 1;
    }

    static std::string Ids(const std::vector<KandrelItemData*>& items) {
        std::string ids;
        for (const KandrelItemData* item : items)
            ids += item->Id;
        return ids;
    }
};

TEST_F(Inventory, TheCapCutsTheBalanceAndTheEarningsButNotTheSignal) {
    Launch();
    Bag().AddCurrency(990);
    // Recording starts after the first 990, so that credit is not in the list.
    const auto& signals = Record<UpdateCurrencySignal>();
    Bag().AddCurrency(50);
    EXPECT_TRUE(Bag().IsCurrencyFull("Coin"));
    Bag().AddCurrency(largest);
    EXPECT_EQ(Bag().GetCurrencyValue(), 1000);
    Bag().UpdateCurrency(-20);

    // The signal carries the uncapped sum: 990 + 50 is announced as 1040 while 1000 is stored.
    // Adding the largest int to 1000 would overflow, so the sum stops at largest and the change
    // shrinks to match.
    EXPECT_THAT(signals, ElementsAre(FieldsAre("Coin", 50, 1040), FieldsAre("Coin", largest - 1000, largest),
                                     FieldsAre("Coin", -1020, -20)));
    // Setting the balance to -20 is allowed and leaves the earnings at 990 + 10 = 1000.
    EXPECT_THAT(Bag().GetCurrencyData(), FieldsAre("Coin", -20, 1000, 1000));
    EXPECT_THROW(app->Await(Bag().AddCurrency(1, "Shell")), InvalidDataError);
}

TEST_F(Inventory, AShadowCurrencyIsSpentWithoutTouchingTheRealOne) {
    Launch();
    Bag().AddCurrency(100);
    // The reset copies the real 100 into the shadow. Spending 30 leaves 70 there, and applying
    // writes that back to Coin.
    Bag().ResetTempCurrency("Coin");
    Bag().AddCurrency(-30, "Temp_Coin");
    EXPECT_EQ(Bag().GetCurrencyValue(), 100);
    Bag().ApplyTempCurrency("Coin");
    EXPECT_EQ(Bag().GetCurrencyValue(), 70);
}

TEST_F(Inventory, CoinsAreCreditedWhenTheFirstLandsOnTheCounter) {
    Launch();
    const auto counter = app->Show("CurrencyView");
    const Task<> adding = Bag().AddCurrency(50, "Coin", Source());
    app->RunFor(1.25);
    EXPECT_EQ(Bag().GetCurrencyValue(), 0);
    EXPECT_THAT(CountFlying(), testing::AllOf(testing::Ge(6), testing::Le(9)));
    // Taken while the coins are in the air, to check afterwards that the payment coincides with
    // this one reaching the icon.
    const Ref<SceneObject> first = Get<IScreenManager>().CurrentOverlayRoot->ChildRefs().front();

    app->Await(adding, 0.2);
    EXPECT_EQ(Bag().GetCurrencyValue(), 50);
    EXPECT_LT(glm::distance(first->Position(), counter->Find("Icon")->Position()), 60);
    app->RunFor(1);
    EXPECT_EQ(CountFlying(), 0);
}

TEST_F(Inventory, CoinsAreNeverLost) {
    Launch();
    // A counter under the hidden root is no target, so the coin is credited at once, without a
    // flight.
    app->Instantiate("CurrencyView", Get<IScreenManager>().CurrentHiddenRoot);
    Bag().AddCurrency(1, "Coin", Source());
    EXPECT_EQ(Bag().GetCurrencyValue(), 1) << "with the only counter on a closed screen";

    app->Show("CurrencyView")->Get<KandrelCurrencyView>().currencyId = "Gem";
    app->Await(Bag().AddCurrency(2, "Gem", Source()));
    EXPECT_EQ(Bag().GetCurrencyValue("Gem"), 2) << "after a failed flight";
    EXPECT_THAT(app->log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchTemplate")));

    app->Show("CurrencyView");
    Bag().AddCurrency(4, "Coin", Source());
    // Coins need more than a second to land, so 0.4 s leaves them in mid-air when the scene
    // changes. The Coin balance then runs 1 + 4 = 5, 5 + 8 = 13 and 13 + 16 = 29.
    app->RunFor(0.4);
    app->OpenScene("Stage");
    app->RunFor(2);
    EXPECT_EQ(Bag().GetCurrencyValue(), 5) << "after the scene closed under the flight";

    app->Show("CurrencyView");
    Bag().AddCurrency(8, "Coin", Source());
    // Leaving the app and the later landing could each pay the 8 coins; 13 shows that only one of
    // them does.
    app->Send(WindowEvents::Pause{true});
    app->Send(WindowEvents::Pause{false});
    app->RunFor(2);
    EXPECT_EQ(Bag().GetCurrencyValue(), 13) << "paid once, though the app was left meanwhile";

    Bag().AddCurrency(16, "Coin", Source());
    Relaunch();
    EXPECT_EQ(Bag().GetCurrencyValue(), 29) << "after quitting in mid-flight";
}

TEST_F(Inventory, ItemsFollowTheTablesAndKeepTheirStoredState) {
    Launch();
    EXPECT_EQ(Ids(Bag().GetAllItems({.statuses = {Owned}})), "A");
    EXPECT_EQ(Ids(Bag().GetAllItems({.statuses = {Locked}})), "C");
    // The remaining ads start at the shop price, 3 for B.
    EXPECT_EQ(Bag().GetItemData("B").RemainingAdsProgress, 3);
    EXPECT_EQ(Bag().GetCurrentItemSelected("Hat"), "A");
    EXPECT_EQ(Bag().GetCurrentItemSelected("Bag"), std::nullopt);
    Bag().GetItemData("B").RemainingAdsProgress = 1;
    Bag().SetOwnedItemData(Bag().GetItemData("D"), true);

    Relaunch();
    EXPECT_EQ(Bag().GetCurrentItemSelected("Hat"), "D");

    // The new table drops D and makes B a default item. The selection falls back to A, while B
    // keeps its stored status and progress, although the default query now lists it.
    SetItems("A,,,,Hat,TRUE\nB,,,,Hat,TRUE\nC,,,,Bag,FALSE\n");
    Relaunch();
    EXPECT_FALSE(Bag().HasItem("D"));
    EXPECT_EQ(Bag().GetCurrentItemSelected("Hat"), "A");
    const KandrelItemData& stored = *Bag().TryGetItemData("B");
    EXPECT_EQ(std::pair(stored.CurrentStatus, stored.RemainingAdsProgress), std::pair(Unlocked, 1));
    EXPECT_EQ(Ids(Bag().GetDefaultItemByCategory("Hat")), "AB");
}

TEST_F(Inventory, QueriesNarrowAndOrder) {
    Launch();
    EXPECT_EQ(Ids(Bag().GetAllItems()), "ABCD");
    EXPECT_EQ(Ids(Bag().GetAllItems({.category = "Hat", .statuses = {Unlocked, Locked}})), "BD");
    // B is sold for Ads or Gift, and one matching flag is enough.
    EXPECT_EQ(Ids(Bag().GetAllItems({.unlockType = UnlockType::Gift})), "B");
    EXPECT_EQ(Bag().GetFirstItem({.unlockType = UnlockType::None}), nullptr);
    // Owned A comes first, then the unlocked D and B, and locked C last.
    EXPECT_EQ(Ids(Bag().GetAllItemWithOrder()), "ADBC");
}

TEST_F(Inventory, ARewardIsCurrenciesAndItemsAndNothingElse) {
    Launch();
    const RewardMap reward{{"Coin", 30}, {"C", 5}};
    EXPECT_FALSE(Bag().IsAlreadyContainedItem(reward));
    Bag().AddGenericReward(reward);
    EXPECT_EQ(Bag().GetCurrencyValue(), 30);
    EXPECT_TRUE(Bag().IsAlreadyContainedItem(reward));
    // An id that is neither a currency nor an item is refused inside the call, so nothing has to
    // be awaited.
    EXPECT_THROW(Bag().AddGenericReward("Shell", 1), std::invalid_argument);
}

} // namespace
} // namespace Kandrel
