/*
 * Checks the collection screen's item tab: which shop entries it lists, which state each cell
 * shows and what buying changes. The constructor fills both tables and launches the app, so a test
 * starts with a running game and adjusts the inventory before OpenItems. Cell then looks items up
 * in the filtered list, whose positions differ from those in the shop.
 */
#include "support/StockScreenTest.h"
#include "template_screens/home/HomeScreens.h"
#include "template_screens/older_collection/KandrelCollectionScreen.h"

namespace Kandrel {
namespace {

using enum KandrelItemData::Status;

class OlderCollectionTest : public Testing::StockScreenTest {
protected:
    // Row order matters to the tests: Basket, Girl, Fan and Bucket take shop positions 0 to 3.
    // Basket is the sole default item, which is why it shows up as owned and chosen without a
    // purchase.
    OlderCollectionTest() {
        SetTable("KandrelItem", R"(Id,Name,Description,ImageAddress,Category,IsDefaultItem
Basket,,,Icon_Gift,Item,TRUE
Girl,,,Icon_Heart,Character,FALSE
Fan,,,Icon_Star,Item,FALSE
Bucket,,,Icon_Tea,Item,FALSE
)");
        SetTable("KandrelShop", R"(Id,UnlockType,CurrencyID,Price
Basket,SoftCurrency,Coin,0
Girl,SoftCurrency,Coin,10
Fan,SoftCurrency,Coin,20
Bucket,SoftCurrency,Coin,30
)");
        Launch();
    }

    // The click is needed because the screen opens on the character tab, where the item list is
    // hidden.
    void OpenItems() {
        view = Open<KandrelCollectionScreenPresenter>().View;
        Click(view->ItemsButton);
    }
    Collection::ItemCollectionItemView& Cell(int index) {
        return CellOf<Collection::ItemCollectionItemView>(view->ItemCollectionAdapter, index);
    }

    Ref<KandrelCollectionScreenView> view;
};

TEST_F(OlderCollectionTest, ListsTheItemsWithTheirStatesAndOneInProgressAsLocked) {
    Inventory().UpdateStatusItemData("Bucket", InProgress);
    OpenItems();

    std::vector<int> shopPositions;
    for (const auto& model : view->ItemCollectionAdapter->Models)
        shopPositions.push_back(model->Index);
    // Girl, at position 1, is a Character and is filtered out, so cell 2 is Bucket although its
    // shop position is 3.
    EXPECT_THAT(shopPositions, testing::ElementsAre(0, 2, 3));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(i).ChoosedObj->IsActiveSelf(), i == 0);
        EXPECT_EQ(Cell(i).OwnedObj->IsActiveSelf(), i == 0);
        EXPECT_EQ(Cell(i).UnlockedObj->IsActiveSelf(), i == 1);
        EXPECT_EQ(Cell(i).LockedObj->IsActiveSelf(), i == 2);
    }
    EXPECT_EQ(Cell(2).PriceText->text, "30");
    EXPECT_EQ(Cell(2).ItemImage->sprite->address, "Icon_Tea");
}

TEST_F(OlderCollectionTest, BuyingTakesNoCoinsAndTouchesNoOtherItem) {
    // Five coins are below Bucket's price of 30, so a purchase that goes through and leaves 5
    // shows that the price plays no part.
    Inventory().AddCurrency(5);
    OpenItems();
    // The cells are handed out again, in another order.
    Click(view->CharactersButton);
    Click(view->ItemsButton);
    // Selects Fan before Bucket is bought, so that a purchase landing on the selected item, or on
    // a cell's former one, would change Fan's status.
    Click(Cell(1).SelectButton);

    Click(Cell(2).BuyItemButton);

    EXPECT_EQ(StatusOf("Bucket"), Owned);
    EXPECT_TRUE(Cell(2).OwnedObj->IsActiveSelf());
    EXPECT_EQ(StatusOf("Fan"), Unlocked);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 5);
}

TEST_F(OlderCollectionTest, ItAlwaysOpensOnTheCharacterTabWhichHasNoList) {
    OpenItems();
    EXPECT_TRUE(view->ItemsButton->IsOn());
    // Leaves with the item tab switched on, so the next opening shows whether that choice is
    // carried over.
    Click(view->HomeButton);
    EXPECT_TRUE(Current<KandrelHomeSimpleScreenPresenter>());

    Open<KandrelCollectionScreenPresenter>();

    EXPECT_FALSE(IsShown(view->ItemCollectionAdapter));
    EXPECT_TRUE(view->CharactersButton->IsOn());
    EXPECT_FALSE(view->ItemsButton->IsOn());
}

} // namespace
} // namespace Kandrel
