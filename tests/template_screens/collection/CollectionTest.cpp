/*
 * Opens the collection screen over small item and shop tables and checks listing, buying,
 * selecting and the random unlock. The fixture writes the tables before the launch, opens a game's
 * subclass of the presenter and turns the cells into short texts that tests compare as a list.
 * Clicks go through the view, while results are read back from the inventory, whose records
 * outlive the screen. Many tests set balances, statuses or features before opening the shop,
 * because the list is built from them.
 */
#include "screenflow/scenes/SceneDirector.h"
#include "services/ads/AdSignals.h"
#include "support/StockScreenTest.h"
#include "template_screens/collection/KandrelNewCollectionScreen.h"

namespace Kandrel {
namespace {

using namespace CollectionNew;
using enum KandrelItemData::Status;
using testing::ElementsAre;

/// Notes the hooks that are called.
class GamesShop final : public KandrelNewCollectionScreenPresenter {
public:
    using KandrelNewCollectionScreenPresenter::KandrelNewCollectionScreenPresenter;

    /// Listing an item stores a record for it, so only a game that takes records away has anything to raffle.
    /// The ids are the last of the table, last first: erasing any other would move records that models point to.
    void ForgetRecords(const std::vector<std::string>& ids) {
        // The store is resolved on behalf of its controller, so that the erase below reaches the
        // records which the inventory itself reads.
        auto& stored = *static_cast<KandrelInventoryData*>(
            container.Resolve(typeid(KandrelInventoryData), &TypeOf<KandrelInventoryDataController>()));
        for (const std::string& id : ids) {
            // Each id has to be among the listed models, since the result of the search is
            // dereferenced unchecked. The shop must therefore be open already.
            const Item model =
                *std::ranges::find(itemCollectionItemModels, id, [](auto& m) { return m->ItemData->Id; });
            // The record is copied and the model pointed at the copy before the erase; otherwise
            // the model would be left with a dangling pointer.
            model->ItemData = &forgotten.emplace_back(*model->ItemData);
            stored.IDToItemData.erase(id);
        }
    }
    using KandrelNewCollectionScreenPresenter::OnClickUnlockRandomButton;

    // One entry per hook call, a verb and the item's id, in the order of the calls.
    std::vector<std::string> calls;

private:
    void OnUsedItem(const KandrelItemData& item) override { calls.push_back("used " + item.Id); }
    void OnSelectedItem(const KandrelItemData& item) override { calls.push_back("selected " + item.Id); }
    void BuyWithDailyReward(const Item& model) override { calls.push_back("daily " + model->ItemData->Id); }
    void BuyWithLuckySpin(const Item& model) override { calls.push_back("spin " + model->ItemData->Id); }

    // A list, because its elements stay where they are as it grows, and models hold pointers to
    // them.
    std::list<KandrelItemData> forgotten;

    // The attribute carries the name of the stock screen, so this presenter works on the stock
    // view.
    DESCRIBE(GamesShop, (KandrelNewCollectionScreenPresenter))
    ATTRIBUTES(GamesShop, ScreenInfoAttribute("KandrelNewCollectionScreen"))
};

class CollectionTest : public Testing::StockScreenTest {
protected:
    // The dresses cover one unlock type each, apart from Bought and Default, which both cost
    // coins. The three hats are alike, which suits the raffle. Tests may replace a table as long
    // as they do it before the launch.
    CollectionTest() {
        SetTable("KandrelCategoryItem", "Id,Icon,Title\nDress,Icon_Hanger,Dresses\nHat,Icon_Crown,Hats\n");
        SetTable("KandrelItem", R"(Id,Name,Description,ImageAddress,Category,IsDefaultItem
Daily,,,Icon_Calendar,Dress,FALSE
Spin,,,Icon_Dice,Dress,FALSE
Bought,,,Icon_Coin,Dress,FALSE
Default,,,Icon_Heart,Dress,TRUE
Watched,,,Icon_Ad,Dress,FALSE
Earned,,,Icon_Star,Dress,FALSE
Cap,,,Icon_Crown,Hat,FALSE
Bow,,,Icon_Gift,Hat,FALSE
Tiara,,,Icon_Medal,Hat,FALSE
)");
        SetTable("KandrelShop", R"(Id,UnlockType,CurrencyID,Price
Daily,DailyReward,,0
Spin,LuckySpin,,0
Bought,SoftCurrency,Coin,120
Default,SoftCurrency,Coin,0
Watched,Ads,,3
Earned,Progression,,0
Cap,SoftCurrency,Coin,10
Bow,SoftCurrency,Coin,10
Tiara,SoftCurrency,Coin,10
)");
    }

    void OpenShop() { shop = Open<GamesShop>(); }
    TopButtonBarItemView& Tab(int index) {
        return CellOf<TopButtonBarItemView>(shop->View->topButtonBarAdapter, index);
    }
    ItemCollectionItemView& Cell(int index) {
        return CellOf<ItemCollectionItemView>(shop->View->itemCollectionGridAdapter, index);
    }
    /// For each cell, the marks and buttons that show.
    std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        for (int i = 0; i < shop->View->itemCollectionGridAdapter->ItemCount(); ++i) {
            const ItemCollectionItemView& cell = Cell(i);
            // The order here is the order of the words in a look. "no-select" is the one negative
            // mark: it appears when the select button is hidden.
            const std::pair<const char*, bool> parts[] = {
                {"normal", cell.objNormal->IsActiveSelf()}, {"chosen", cell.objChoose->IsActiveSelf()},
                {"used", cell.objUsed->IsActiveSelf()},     {"no-select", !IsShown(cell.btnSelect)},
                {"coin", IsShown(cell.btnBuyCoin)},         {"lock", IsShown(cell.imgLockBuyCoin)},
                {"ads", IsShown(cell.btnBuyAds)},           {"daily", IsShown(cell.btnDailyReward)},
                {"spin", IsShown(cell.btnLuckySpin)},       {"use", IsShown(cell.btnUse)}};
            std::string& look = looks.emplace_back();
            for (const auto& [name, shows] : parts) {
                if (shows)
                    look += (look.empty() ? "" : " ") + std::string(name);
            }
        }
        return looks;
    }
    void WatchAdOf(const Ref<Button>& button) {
        Click(button);
        app->sdk->WatchRewardedAd();
    }
    // The order matters: opening the shop creates the records, forgetting two of them makes
    // candidates, and only then can the ad lead to a raffle. Cap keeps its record, so either Bow
    // or Tiara has to win.
    void StartRaffleOfTwoHats() {
        Launch();
        OpenShop();
        shop->ForgetRecords({"Tiara", "Bow"});
        Click(Tab(1).btnNormal);
        WatchAdOf(shop->View->btnUnlockRandom);
    }

    Ref<GamesShop> shop;
};

TEST_F(CollectionTest, ListsTheUnlockedFeaturesItemsOneCategoryAtATime) {
    Launch();
    // Statuses are set before opening, so that the list is built with them. The locked hat loses
    // its select button, and the one in progress shows no button for buying.
    Inventory().UpdateStatusItemData("Bow", Locked);
    Inventory().UpdateStatusItemData("Tiara", InProgress);
    OpenShop();
    // Four of the six dresses are listed: Daily and Spin are missing because their features are
    // not unlocked. Bought is locked because the balance of 0 is below 120.
    EXPECT_THAT(Looks(), ElementsAre("normal coin lock", "used", "normal ads", "normal"));
    EXPECT_EQ(Cell(0).txtPrice->text, "120");
    EXPECT_EQ(Cell(0).imgIcon->sprite->address, "Icon_Coin");
    EXPECT_FALSE(IsShown(shop->View->btnUnlockRandom));

    Click(Tab(1).btnNormal);
    EXPECT_EQ(Tab(1).txtTittle->text, "Hats");
    EXPECT_TRUE(IsShown(Tab(0).btnNormal));
    // Clicking the tab that is already chosen must leave the list of hats in place.
    Click(Tab(1).btnChoose);
    // No hat has been chosen, so the first stands in.
    EXPECT_THAT(Looks(), ElementsAre("used coin lock", "normal no-select", "normal"));
}

TEST_F(CollectionTest, AnItemIsBoughtOnlyWithEnoughCoins) {
    Launch();
    // One coin short of the price of 120.
    Inventory().AddCurrency(119);
    OpenShop();
    Click(Cell(0).btnBuyCoin);
    EXPECT_EQ(app->log.Count("Not Enough Coin\nCurrent: 119, Needed: 120"), 1);
    EXPECT_EQ(StatusOf("Bought"), Unlocked);

    Inventory().AddCurrency(1);
    Click(Cell(0).btnBuyCoin);
    // The new item is highlighted and can be used, while the cell of Default keeps its mark.
    EXPECT_THAT(Looks(), ElementsAre("chosen use", "normal used", "normal ads", "normal"));

    // The purchase also stored Bought as the selected dress, so after a relaunch its cell opens as
    // the used one. The balance is 119 + 1 - 120 = 0.
    Relaunch();
    EXPECT_EQ(Inventory().GetCurrencyValue(), 0);
    EXPECT_EQ(StatusOf("Bought"), Owned);
    OpenShop();
    EXPECT_THAT(Looks(), ElementsAre("used", "normal use", "normal ads", "normal"));
}

TEST_F(CollectionTest, AnAdsItemTakesAsManyFinishedAdsAsItsPrice) {
    Launch();
    OpenShop();
    Click(Cell(2).btnBuyAds);
    // An ad closed early must not count: the first pass of the loop still finds 3 ads remaining.
    app->sdk->CloseAd(Platform::AdFormat::Rewarded);
    // Each pass checks the number before it watches an ad, so the item is seen as merely unlocked
    // at 3, 2 and 1. The third finished ad makes it owned.
    for (int left = 3; left > 0; --left) {
        Settle();
        EXPECT_EQ(Inventory().GetItemData("Watched").RemainingAdsProgress, left);
        EXPECT_EQ(StatusOf("Watched"), Unlocked);
        WatchAdOf(Cell(2).btnBuyAds);
    }

    EXPECT_EQ(StatusOf("Watched"), Owned);
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Dress"), "Watched");
    EXPECT_EQ(Looks()[2], "chosen use");
}

TEST_F(CollectionTest, SelectingOnlyHighlightsAndUsingIsStored) {
    Launch();
    Inventory().UpdateStatusItemData("Earned", Owned);
    OpenShop();

    Click(Cell(2).btnSelect);
    EXPECT_THAT(Looks(), ElementsAre("normal coin lock", "normal used", "chosen ads", "normal use"));
    // The item is not owned and its use button is hidden, so the callback is called directly; it
    // must change nothing. A copy is called, which stays alive even if the call rebinds the cell.
    std::function(Cell(2).OnUse)();
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Dress"), "Default");

    Click(Cell(3).btnUse);
    EXPECT_THAT(Looks(), ElementsAre("normal coin lock", "normal use", "normal ads", "used"));
    EXPECT_EQ(Inventory().GetCurrentItemSelected("Dress"), "Earned");
    // The refused use of Watched has left no entry.
    EXPECT_THAT(shop->calls, ElementsAre("selected Watched", "used Earned"));
}

TEST_F(CollectionTest, TheOtherRoutesAreListedOnceUnlockedAndLeftToTheGame) {
    Launch();
    // With both features unlocked the list begins with Daily and Spin, hence cells 0 and 1 below.
    Levels().UnlockFeature(UnlockType::DailyReward | UnlockType::LuckySpin);
    OpenShop();

    Click(Cell(0).btnDailyReward);
    Click(Cell(1).btnLuckySpin);

    EXPECT_THAT(shop->calls, ElementsAre("daily Daily", "spin Spin"));
    // The hooks of this game only note the call, so the item stays as it was.
    EXPECT_EQ(StatusOf("Daily"), Unlocked);
}

TEST_F(CollectionTest, AnAdPaysCoinsWhichTakeTheLocksOff) {
    Launch();
    const auto& watched = Record<RewardedAdCompletedSignal>();
    OpenShop();

    WatchAdOf(shop->View->btnAddMoreCoin);
    // Leaves the coin counter time to reach its final number.
    app->RunFor(5);

    EXPECT_THAT(watched, ElementsAre(testing::Field(&BaseAdsSignal::Placement, "Collection")));
    EXPECT_EQ(Inventory().GetCurrencyValue(), 500);
    EXPECT_EQ(shop->View->coinText->currencyValueText->text, "500");
    // 500 coins cover the price of 120, so the lock disappears without reopening the screen.
    EXPECT_EQ(Looks()[0], "normal coin");
}

TEST_F(CollectionTest, ACellWithoutItsPictureStillSells) {
    // Replaces the fixture's table before the launch with a single item whose picture does not
    // exist.
    SetTable("KandrelItem", "Id,Name,Description,ImageAddress,Category,IsDefaultItem\nBought,,,Missing,Dress,FALSE\n");
    Launch();
    Inventory().AddCurrency(120);
    OpenShop();
    EXPECT_FALSE(Cell(0).imgIcon->IsEnabled());

    Click(Cell(0).btnBuyCoin);

    EXPECT_EQ(StatusOf("Bought"), Owned);
    EXPECT_THAT(app->log.TakeErrors(), testing::Contains(testing::HasSubstr("Missing")));
}

TEST_F(CollectionTest, ARandomUnlockWithoutCandidatesDoesNothing) {
    // No record has been removed here, so listing has left the raffle without candidates.
    settings.remoteValues = R"({"enable_rewarded_ad": "false", "enable_aoa_ad": "false"})";
    Launch();
    OpenShop();
    const auto before = Looks();

    shop->OnClickUnlockRandomButton();
    app->Step();

    // Input must not stay switched off when there is nothing to raffle.
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
    EXPECT_EQ(Looks(), before);
}

TEST_F(CollectionTest, ARandomUnlockHoldsInputUntilOneCandidateIsOwned) {
    StartRaffleOfTwoHats();
    app->RunFor(2.5);
    // While the raffle runs, the home button cannot be tapped and neither hat has been handed
    // over.
    EXPECT_FALSE(EventSystem::FindTapPoint(shop->View->btnHome->Object()));
    EXPECT_FALSE(Inventory().HasItem("Bow") || Inventory().HasItem("Tiara"));

    app->RunFor(1.5);
    EXPECT_TRUE(EventSystem::FindTapPoint(shop->View->btnHome->Object()));
    // Comparing the two flags for inequality demands that exactly one hat was won.
    ASSERT_NE(Inventory().HasItem("Bow"), Inventory().HasItem("Tiara"));
    const bool wonBow = Inventory().HasItem("Bow");
    EXPECT_EQ(StatusOf(wonBow ? "Bow" : "Tiara"), Owned);
    // Cap is cell 0, so Bow is cell 1 and Tiara cell 2.
    EXPECT_EQ(Looks()[wonBow ? 1 : 2], "chosen use");
}

TEST_F(CollectionTest, ASceneThatEndsDuringARandomUnlockLeavesInputOn) {
    StartRaffleOfTwoHats();
    // Makes sure that the raffle is really holding input; otherwise the last check would prove
    // nothing.
    ASSERT_FALSE(EventSystem::Current()->IsEnabled());

    app->Await(Get<SceneDirector>().LoadSingleSceneAsync("CanvasScene"));
    app->Step(2);

    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

} // namespace
} // namespace Kandrel
