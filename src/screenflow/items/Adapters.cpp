/*
 * Pairs items of a recycling list with presenters kept by item index, while the cells are shared
 * among items. A presenter outlives its time in sight and is bound again when its item returns;
 * `Clear` disposes of them all.
 */
#include "screenflow/items/Adapters.h"

namespace Brevant {

void ItemAdapter::Clear(Container& container) {
    // Done while `presenters` is still filled, so `OnItemHidden` can still find those of any items
    // this hides.
    ResetItems(0);
    diContainer = container;
    for (const auto& [index, presenter] : presenters)
        presenter->Dispose();
    KeepForThisFrame(std::exchange(presenters, {}));
}

// A click on one of them may be what is refilling the list.
Task<> ItemAdapter::KeepForThisFrame([[maybe_unused]] Presenters old) {
    co_await EndOfFrame();
}

ItemPresenter& ItemAdapter::PresenterAt(int index) const {
    const auto found = presenters.find(index);
    if (found == presenters.end())
        throw std::out_of_range(fmt::format("Item {} of {} has no presenter", index, Object().Path()));
    return *found->second;
}

Ref<SceneObject> ItemAdapter::CreateItemObject(int) {
    return diContainer->Instantiate(itemTemplate, Object());
}

void ItemAdapter::UpdateViewsHolder(const ItemViewsHolder& holder) {
    const int index = holder.itemIndex;
    IUIView& view = FindView(*holder.root);
    const bool isNew = !presenters.contains(index);
    if (isNew)
        presenters.emplace(index, CreatePresenter(index));

    ItemPresenter& presenter = PresenterAt(index);
    presenter.SetView(view);
    // A reused presenter must let go of its former bindings before it is bound again; a new one
    // has none.
    if (!isNew) {
        presenter.bindScope.Reset();
        presenter.Dispose();
    }
    BindPresenter(presenter, index);
}

void ItemAdapter::OnItemHidden(const ItemViewsHolder& holder) {
    // Only the bindings end here. The presenter stays in the map for the item's return.
    if (const auto found = presenters.find(holder.itemIndex); found != presenters.end())
        found->second->bindScope.Reset();
}

} // namespace Brevant
