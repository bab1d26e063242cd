/*
 * Declares the collection screen's view and presenter. The presenter joins three sources: shop
 * rows give the order, item rows the category, and the inventory the stored records. Tab presses
 * all end in SelectTabCategory, which decides what is shown and which tab button is on.
 */
#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template/widgets/KandrelOnOffButton.h"
#include "template_screens/older_collection/OlderCollectionCells.h"

namespace Kandrel {

struct KandrelCollectionScreenView : BaseView {
    Ref<KandrelCurrencyView> CoinText;
    Ref<Button> HomeButton;
    Ref<KandrelOnOffButton> CharactersButton;
    Ref<KandrelOnOffButton> ItemsButton;
    Ref<Button> WatchAdsButton;
    Ref<Collection::ItemCollectionAdapter> ItemCollectionAdapter;

    DESCRIBE(KandrelCollectionScreenView, (BaseView), CoinText, HomeButton, CharactersButton, ItemsButton,
             WatchAdsButton, ItemCollectionAdapter)
};

/// The simpler collection: two tabs, of which the second lists the shop's rows of the category "Item". It takes no
/// payment for them.
class KandrelCollectionScreenPresenter : public KandrelBaseScreenPresenter<KandrelCollectionScreenView> {
public:
    static constexpr std::string_view CatCharacter = "Character";
    // Serves twice: as the name of the tab and as the value compared with a row's Category. A
    // change here must agree with the item table, or the list comes out empty.
    static constexpr std::string_view CatItem = "Item";

    KandrelCollectionScreenPresenter(SignalBus& signalBus, IScreenManager& screenManager, Container& container,
                                     KandrelShopBlueprint& shop, KandrelItemBlueprint& items,
                                     KandrelInventoryDataController& inventory)
        : KandrelBaseScreenPresenter(signalBus), screenManager(screenManager), container(container), shop(shop),
          items(items), inventory(inventory) {}

    Task<> BindData() override;

protected:
    void OnViewReady() override;

    // For a game to fill in.
    virtual void OnClickWatchAds() {}
    // Bound into each model, so an override needs no further wiring.
    virtual void OnNotEnoughMoney() {}

private:
    using Item = Collection::ItemCollectionItemModel::Handle;

    // Builds fresh models on each call; rows of other categories are skipped, and the result is
    // empty if none match.
    std::vector<Item> GetItemDataList();
    // Any text other than CatItem counts as the character tab, which hides the item list.
    void SelectTabCategory(std::string_view tab);
    // SelectTabCategory passes opposite values, so exactly one of the two buttons is on.
    void ConfigBtnStatus(bool isCharacterActive, bool isItemActive);
    void OnClickCharacters() { SelectTabCategory(CatCharacter); }
    void OnClickItem() { SelectTabCategory(CatItem); }
    void OnClickHome();
    void OnBuyItem(const Item& model);
    void OnSelectedItem(const Item& model);

    IScreenManager& screenManager;
    Container& container;
    // Held as const, though the constructor takes it as non-const: this screen only reads the two
    // tables and makes its changes through the inventory.
    const KandrelShopBlueprint& shop;
    const KandrelItemBlueprint& items;
    KandrelInventoryDataController& inventory;
    // Replaced on each BindData and reused whenever the item tab is chosen, so switching tabs does
    // not build the models again.
    std::vector<Item> itemLists;

    DESCRIBE(KandrelCollectionScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(KandrelCollectionScreenPresenter, ScreenInfoAttribute("KandrelCollectionScreenView"))
};

} // namespace Kandrel
