#pragma once

#include <map>

#include "engine/core/Scheduler.h"
#include "engine/ui/Recycler.h"
#include "screenflow/items/ItemPresenter.h"

namespace Brevant {

using MyListItemViewsHolder = ItemViewsHolder;
using MyGridItemViewsHolder = ItemViewsHolder;

/// Gives each item of a recycling list one presenter, made when the item first comes into sight and handed whichever
/// cell shows it.
class ItemAdapter : public Recycler {
public:
    Ref<CanvasGroup> canvasGroup;

protected:
    /// Empties the list and disposes of its presenters.
    void Clear(Container& container);
    /// Throws `std::out_of_range` for an item that has never been in sight.
    ItemPresenter& PresenterAt(int index) const;

    virtual std::shared_ptr<ItemPresenter> CreatePresenter(int index) = 0;
    virtual IUIView& FindView(const SceneObject& cell) const = 0;
    virtual void BindPresenter(ItemPresenter& presenter, int index) = 0;

    Ref<SceneObject> CreateItemObject(int index) override;
    void UpdateViewsHolder(const ItemViewsHolder& holder) override;
    void OnItemHidden(const ItemViewsHolder& holder) override;

    using Presenters = std::map<int, std::shared_ptr<ItemPresenter>>;
    Presenters presenters;
    Ref<Container> diContainer;

private:
    Task<> KeepForThisFrame(Presenters old);

    DESCRIBE(ItemAdapter, (Recycler), canvasGroup)
};

/// A list of `TModel`s. Use `std::shared_ptr`s for models that their screen changes before it refreshes the list.
template <class TModel, class TView, class TPresenter>
class BasicListAdapter : public ItemAdapter {
public:
    std::vector<TModel> Models;

    /// Done once the items in sight are bound, which waits for the list's first frame.
    Task<> InitItemAdapter(std::vector<TModel> modelList, Ref<Container> container) {
        co_await WaitUntil([this] { return IsInitialized(); });
        Clear(*container);
        Models = std::move(modelList);
        ShowModels();
    }

    /// Throws `std::out_of_range` for an item that has never been in sight.
    TPresenter& GetPresenterAtIndex(int index) const { return static_cast<TPresenter&>(PresenterAt(index)); }

protected:
    virtual void ShowModels() { ResetItems(static_cast<int>(Models.size())); }

    std::shared_ptr<ItemPresenter> CreatePresenter(int) override { return diContainer->template Create<TPresenter>(); }

private:
    IUIView& FindView(const SceneObject& cell) const override {
        const auto views = cell.GetAllInChildren<TView>(true);
        return views.empty() ? cell.Get<TView>() : *views.front();
    }
    void BindPresenter(ItemPresenter& presenter, int index) override {
        static_cast<TPresenter&>(presenter).BindData(Models.at(index));
    }

    DESCRIBE(BasicListAdapter, (ItemAdapter))
};

/// A list whose content gives it several `lanes`.
template <class TModel, class TView, class TPresenter>
class BasicGridAdapter : public BasicListAdapter<TModel, TView, TPresenter> {
public:
    /// In item order.
    std::vector<TPresenter*> GetPresenters() const {
        std::vector<TPresenter*> all;
        for (const auto& [index, presenter] : this->presenters)
            all.push_back(static_cast<TPresenter*>(presenter.get()));
        return all;
    }

    DESCRIBE(BasicGridAdapter, (ItemAdapter))
};

class MultipleTemplatesModel {
public:
    virtual ~MultipleTemplatesModel() = default;
    virtual std::string TemplateName() const = 0;
    virtual const TypeInfo& PresenterType() const = 0;
};

struct MultipleTemplatesParams {
    std::vector<std::shared_ptr<ObjectTemplate>> itemTemplates;
    /// Otherwise every row is `defaultItemSize` long.
    bool templateControlsDefaultItemSize = true;
    float defaultItemSize = 100;

    /// By the templates' names, from the list's first frame on.
    std::map<std::string, std::shared_ptr<ObjectTemplate>> ItemTemplates;
    std::map<std::string, float> ItemSizes;

    DESCRIBE(MultipleTemplatesParams, (), itemTemplates, templateControlsDefaultItemSize, defaultItemSize)
};

/// A list in which each model names its row's template and its kind of `TPresenter`.
template <std::derived_from<MultipleTemplatesModel> TModel, class TView, class TPresenter>
class MultipleTemplatesListAdapter : public BasicListAdapter<std::shared_ptr<TModel>, TView, TPresenter>,
                                     public MultipleTemplatesParams {
protected:
    void Start() override {
        for (const auto& row : itemTemplates) {
            const float ownSize = this->LengthOf(*row);
            ItemTemplates[row->Root().name] = row;
            ItemSizes[row->Root().name] = templateControlsDefaultItemSize ? ownSize : defaultItemSize;
        }
        ItemAdapter::Start();
    }

private:
    void ShowModels() override {
        // They remember items of the list before.
        this->DiscardSpareItems();
        std::vector<float> sizes;
        for (const auto& model : this->Models)
            sizes.push_back(ItemSizes.at(model->TemplateName()));
        this->ResetItems(sizes);
    }
    Ref<SceneObject> CreateItemObject(int index) override {
        return this->diContainer->Instantiate(ItemTemplates.at(this->Models[index]->TemplateName()), this->Object());
    }
    bool IsRecyclable(const ItemViewsHolder& holder, int index) const override {
        const TModel& last = *this->Models[holder.itemIndex];
        const TModel& next = *this->Models[index];
        return last.PresenterType().id == next.PresenterType().id && last.TemplateName() == next.TemplateName();
    }
    std::shared_ptr<ItemPresenter> CreatePresenter(int index) override {
        const TypeInfo& type = this->Models[index]->PresenterType();
        if (auto presenter = this->diContainer->Create(type).template As<TPresenter>())
            return presenter;
        throw std::logic_error(type.name + " is not a " + ShortNameOf(typeid(TPresenter)));
    }

    DESCRIBE(MultipleTemplatesListAdapter, (ItemAdapter, MultipleTemplatesParams))
};

} // namespace Brevant
