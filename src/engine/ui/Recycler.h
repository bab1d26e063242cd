#pragma once

#include <deque>

#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

/// An object that shows one item after another.
struct ItemViewsHolder {
    Ref<SceneObject> root;
    int itemIndex = 0;
};

/// A scrolling list or grid that keeps objects only for the items in sight, so that a frame costs the same however
/// many there are. A subclass says what an item shows.
class Recycler : public ScrollView {
public:
    /// Its rectangle's size is the item's. A stretched side follows the viewport.
    std::shared_ptr<ObjectTemplate> itemTemplate;
    /// Items side by side: more than one makes a grid, which is centred.
    int lanes = 1;
    float spacing = 0;
    /// Before the first line and after the last.
    float padding = 0;

    /// From its first frame on.
    bool IsInitialized() const { return initialized; }
    int ItemCount() const { return itemCount; }
    /// Shows `count` items from the start, each as long as the template, and binds those in sight.
    void ResetItems(int count);
    /// The same for a list in which each item has a length of its own.
    void ResetItems(const std::vector<float>& lengths);

    /// Puts the item at the start of the viewport, or as near as the list reaches.
    void ScrollTo(int index) { SetScrollPosition(PositionOf(index)); }
    /// The same over `seconds`. A glide that is under way is left alone.
    void SmoothScrollTo(int index, float seconds);

    /// In item order.
    const std::deque<ItemViewsHolder>& VisibleItems() const { return visible; }
    /// Empty while the item is out of sight.
    Ref<SceneObject> VisibleItem(int index) const;
    /// Binds the items in sight again. Throws `std::logic_error` from inside the making or binding of one.
    void ForceUpdateFullVisibleItems();

protected:
    /// Makes an object for the item, below this one.
    virtual Ref<SceneObject> CreateItemObject(int index) = 0;
    virtual void UpdateViewsHolder(const ItemViewsHolder& holder) = 0;
    /// The holder's item has gone out of sight.
    virtual void OnItemHidden(const ItemViewsHolder& /*holder*/) {}
    /// Whether a holder that last showed its `itemIndex` can show the item at `index`.
    virtual bool IsRecyclable(const ItemViewsHolder& /*holder*/, int /*index*/) const { return true; }

    /// Along the scrolling axis. Throws `ContentError` for a template that has no length.
    float LengthOf(const ObjectTemplate& item) const;
    /// Destroys the objects that are waiting to be used again.
    void DiscardSpareItems();

    void Start() override { initialized = true; }
    double ContentLength() const override;
    void ShowContent() override;

private:
    class BindingPass;

    int Lanes() const { return std::max(lanes, 1); }
    int LineCount() const { return (itemCount + Lanes() - 1) / Lanes(); }
    double StartOf(int line) const;
    /// The last line that starts at or before `place`.
    int LineAt(double place) const;
    double PositionOf(int index) const;

    void ShowRange(int first, int end);
    ItemViewsHolder Acquire(int index);
    void Retire(const ItemViewsHolder& holder);
    void Bind(const ItemViewsHolder& holder);
    void Place(const ItemViewsHolder& holder, const Rect& viewport) const;

    bool initialized = false;
    bool isBinding = false;
    int itemCount = 0;
    float lineLength = 0;
    /// One more than there are lines, or none while all are of `lineLength`.
    std::vector<double> lineStarts;
    std::deque<ItemViewsHolder> visible;
    std::vector<ItemViewsHolder> spare;

    DESCRIBE(Recycler, (ScrollView), itemTemplate, lanes, spacing, padding)
};

} // namespace Engine
