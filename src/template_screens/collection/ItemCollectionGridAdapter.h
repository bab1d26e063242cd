/*
 * Joins the item grid to the helper that draws its cells: the adapter names a presenter type that
 * passes each bind and dispose on to the helper it was built with, and keeps no cell logic itself.
 */
#pragma once

#include "template_screens/collection/KandrelCollectionItemViewHelper.h"

namespace Kandrel::CollectionNew {

class ItemCollectionItemPresenter final
    : public BaseUIItemPresenter<ItemCollectionItemView, ItemCollectionItemModel::Handle> {
public:
    ItemCollectionItemPresenter(IGameAssets& gameAssets, KandrelCollectionItemViewHelper& helper)
        : BaseUIItemPresenter(gameAssets), helper(helper) {}

    void BindData(const ItemCollectionItemModel::Handle& model) override {
        helper.BindDataItem(bindScope, model, *View);
    }
    void Dispose() override { helper.DisposeItem(*View); }

private:
    // Only referenced, so it must outlive the presenter.
    KandrelCollectionItemViewHelper& helper;

    DESCRIBE(ItemCollectionItemPresenter, (ItemPresenter))
};

class ItemCollectionGridAdapter final
    : public BasicGridAdapter<ItemCollectionItemModel::Handle, ItemCollectionItemView, ItemCollectionItemPresenter> {
    DESCRIBE(ItemCollectionGridAdapter, (ItemAdapter))
};

} // namespace Kandrel::CollectionNew
