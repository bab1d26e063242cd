#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelCurrencyView.h"
#include "template_screens/collection/ItemCollectionGridAdapter.h"

namespace Kandrel {

struct KandrelNewCollectionScreen : BaseView {
    Ref<Button> btnHome;
    Ref<Button> btnUnlockRandom;
    Ref<Button> btnAddMoreCoin;
    Ref<CollectionNew::TopButtonBarAdapter> topButtonBarAdapter;
    Ref<CollectionNew::ItemCollectionGridAdapter> itemCollectionGridAdapter;
    Ref<KandrelCurrencyView> coinText;

    DESCRIBE(KandrelNewCollectionScreen, (BaseView), btnHome, btnUnlockRandom, btnAddMoreCoin, topButtonBarAdapter,
             itemCollectionGridAdapter, coinText)
};

/// The shop: the items of one category at a time, each with its way of being unlocked. It needs at least one category.
class KandrelNewCollectionScreenPresenter : public KandrelBaseScreenPresenter<KandrelNewCollectionScreen> {
public:
    /// Of every ad that the screen shows.
    static constexpr const char* placement = "Collection";

    KandrelNewCollectionScreenPresenter(SignalBus& signalBus, Container& container,
                                        KandrelCategoryItemBlueprint& categories, KandrelItemBlueprint& items,
                                        KandrelInventoryDataController& inventory, KandrelAdServiceWrapper& adService,
                                        IGameAssets& gameAssets, KandrelLevelDataController& levels,
                                        IScreenManager& screenManager)
        : KandrelBaseScreenPresenter(signalBus), container(container), categories(categories), items(items),
          inventory(inventory), adService(adService), gameAssets(gameAssets), levels(levels),
          screenManager(screenManager) {}

    Task<> BindData() override;

protected:
    using Item = CollectionNew::ItemCollectionItemModel::Handle;
    using Category = CollectionNew::TopButtonItemModel::Handle;

    void OnViewReady() override;

    virtual int CoinAddAmount() const { return 500; }
    virtual void OnClickAddMoreCoinButton();
    virtual void OnClickUnlockRandomButton();
    virtual void OnRandomItemComplete(const Item& /*model*/) {}
    virtual void OnClickHomeButton();
    virtual Task<> OnButtonCategorySelected(Category category);
    virtual void OnUsedItem(const KandrelItemData& /*itemData*/) {}
    virtual void OnSelectedItem(const KandrelItemData& /*itemData*/) {}
    virtual void BuyWithDailyReward(const Item& /*model*/) {}
    virtual void BuyWithLuckySpin(const Item& /*model*/) {}
    /// `onFail` may be empty.
    virtual void BuyWithSoftCurrency(const Item& model, const std::function<void()>& onFail);

    /// One unit of progress: a payment or an ad. The last one makes the item owned, and the choice of its category.
    void BuyItemCompleted(const Item& model);

    Container& container;
    const KandrelCategoryItemBlueprint& categories;
    const KandrelItemBlueprint& items;
    KandrelInventoryDataController& inventory;
    KandrelAdServiceWrapper& adService;
    IGameAssets& gameAssets;
    KandrelLevelDataController& levels;
    IScreenManager& screenManager;

    /// Of all categories, in table order.
    std::vector<Item> itemCollectionItemModels;
    std::vector<Category> topButtonItemModels;
    int currentSelectedCategoryIndex = 0;

private:
    void PrePareModel();
    Task<> BindDataCollectionForAdapter();
    void NumberItemsOf(const std::string& categoryId);

    void OnSelectItem(const Item& model);
    void OnUseItem(const Item& model);
    void OnBuyItem(const Item& model);
    void BuyWithAds(const Item& model);
    Task<> AddCoins();
    Task<> UnlockRandomItem();

    const std::string& SelectedCategoryId() const;
    std::vector<Item> ItemsOf(const std::string& categoryId) const;
    /// The selected category's items that have no stored record.
    std::vector<Item> RandomUnlockCandidates() const;
    void RefreshCells() { View->itemCollectionGridAdapter->ForceUpdateFullVisibleItems(); }

    DESCRIBE(KandrelNewCollectionScreenPresenter, (KandrelBaseScreenPresenter))
    ATTRIBUTES(KandrelNewCollectionScreenPresenter, ScreenInfoAttribute("KandrelNewCollectionScreen"))
};

} // namespace Kandrel
