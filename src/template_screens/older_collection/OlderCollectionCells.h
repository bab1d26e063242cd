/*
 * Defines the item cells of the collection: model, view, presenter and the grid adapter that ties
 * them together. The screen creates the models and sets their callbacks; the presenter fills a
 * view from the model and lets its buttons call back with the same model. Models travel as shared
 * pointers, so screen and cells work on one object.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "screenflow/items/Adapters.h"
#include "template/controllers/KandrelInventoryDataController.h"

namespace Kandrel::Collection {

// The part of a model that does not depend on its own type. Callbacks that receive the model are
// declared in the derived type, where the handle type is known.
struct BaseItemCollectionModel {
    /// In the shop table.
    int Index = 0;
    /// The stored record, with both of its rows attached.
    KandrelItemData* KandrelItemInventoryData = nullptr;
    std::string Category;
    std::function<void()> OnNotEnoughMoney;
};

struct BaseItemCollectionView : TViewComponent {
    // One of the first three shows.
    Ref<SceneObject> UnlockedObj;
    // Shown for the status InProgress as well as for Locked.
    Ref<SceneObject> LockedObj;
    Ref<SceneObject> OwnedObj;
    // Separate from the three above: it can show together with any of them.
    Ref<SceneObject> ChoosedObj;
    Ref<Image> ItemImage;
    Ref<UILabel> PriceText;
    Ref<Button> SelectButton;
    Ref<Button> BuyItemButton;

    DESCRIBE(BaseItemCollectionView, (TViewComponent), UnlockedObj, LockedObj, OwnedObj, ChoosedObj, ItemImage,
             PriceText, SelectButton, BuyItemButton)
};

// The constraints reject a view or model of another family at compile time. The presenter's model
// is the shared pointer, not TModel itself.
template <std::derived_from<BaseItemCollectionView> TView, std::derived_from<BaseItemCollectionModel> TModel>
using BaseItemCollectionPresenter = BaseUIItemPresenter<TView, std::shared_ptr<TModel>>;

struct ItemCollectionItemModel : BaseItemCollectionModel {
    using Handle = std::shared_ptr<ItemCollectionItemModel>;

    std::function<void(const Handle&)> OnSelected;
    std::function<void(const Handle&)> OnBuy;
};

struct ItemCollectionItemView final : BaseItemCollectionView {
    DESCRIBE(ItemCollectionItemView, (BaseItemCollectionView))
};

class ItemCollectionItemPresenter
    : public BaseItemCollectionPresenter<ItemCollectionItemView, ItemCollectionItemModel> {
public:
    ItemCollectionItemPresenter(IGameAssets& gameAssets, KandrelInventoryDataController& inventory)
        : BaseUIItemPresenter(gameAssets), inventory(inventory) {}

    void BindData(const ItemCollectionItemModel::Handle& model) override;
    // Releases what BindData tied to the scope: the two click handlers and the picture being
    // loaded.
    void Dispose() override { bindScope.Reset(); }

protected:
    /// The category whose chosen item is marked.
    virtual std::string CategoryType() const { return "Item"; }

private:
    // Switches the three status objects, and throws `std::out_of_range` for a status that belongs
    // to none of them.
    void Init(KandrelItemData::Status status);

    KandrelInventoryDataController& inventory;

    DESCRIBE(ItemCollectionItemPresenter, (ItemPresenter))
};

class ItemCollectionAdapter final
    : public BasicGridAdapter<ItemCollectionItemModel::Handle, ItemCollectionItemView, ItemCollectionItemPresenter> {
    DESCRIBE(ItemCollectionAdapter, (ItemAdapter))
};

} // namespace Kandrel::Collection
