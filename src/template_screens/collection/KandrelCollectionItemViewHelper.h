#pragma once

#include "template/controllers/KandrelInventoryDataController.h"
#include "template_screens/collection/CollectionCells.h"

namespace Kandrel::CollectionNew {

/// Decides what an item's cell shows. A game binds a subclass to restyle the cells without touching the screen.
class KandrelCollectionItemViewHelper {
public:
    KandrelCollectionItemViewHelper(IGameAssets& gameAssets, KandrelInventoryDataController& inventory)
        : gameAssets(gameAssets), inventory(inventory) {}
    virtual ~KandrelCollectionItemViewHelper() = default;

    /// The picture follows when it has loaded, unless `binding` has ended by then.
    virtual void BindDataItem(const Owner& binding, const ItemCollectionItemModel::Handle& model,
                              ItemCollectionItemView& view);
    virtual void DisposeItem(ItemCollectionItemView& /*view*/) {}

protected:
    virtual void SetViewItem(const ItemCollectionItemModel::Handle& model, ItemCollectionItemView& view);
    virtual void SetButtonStatusAndBorderStatus(const ItemCollectionItemModel& model, ItemCollectionItemView& view);
    virtual bool IsItemBuyCoinAble(const ItemCollectionItemModel& model);

    IGameAssets& gameAssets;
    KandrelInventoryDataController& inventory;
};

} // namespace Kandrel::CollectionNew
