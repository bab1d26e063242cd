/*
 * Shows a long list through a small set of objects that are bound to new items as the list
 * scrolls. Scroll positions are turned into lines and lines into a range of items; objects that
 * leave the range are set aside, and those that enter it are taken from there or made. Lines
 * either share one length or have their starts stored in a table. The items in sight always form
 * an unbroken run in ascending order, which the range update relies on.
 */
#include "engine/ui/Recycler.h"

#include <algorithm>

#include "engine/assets/ContentNode.h"
#include "engine/core/Log.h"

namespace Engine {

/// Keeps the hooks from changing the list that is being walked.
class Recycler::BindingPass {
public:
    explicit BindingPass(Recycler& recycler) : isBinding(recycler.isBinding) {
        // If this throws, the destructor does not run, so the flag stays set for the pass that is
        // still under way.
        if (std::exchange(isBinding, true))
            throw std::logic_error("A list cannot be changed while it makes or binds its items");
    }
    ~BindingPass() { isBinding = false; }

private:
    bool& isBinding;
};

void Recycler::ResetItems(int count) {
    // Retires everything under the old indices before the count changes. It also throws during a
    // binding pass, before any state is touched.
    ShowRange(0, 0);
    if (count > 0 && !itemTemplate)
        throw ContentError(Object().Path() + " needs an itemTemplate");
    lineLength = count > 0 ? LengthOf(*itemTemplate) : 0;
    lineStarts.clear();
    itemCount = count;
    SetScrollPosition(0);
}

void Recycler::ResetItems(const std::vector<float>& lengths) {
    ShowRange(0, 0);
    // This overwrites the public setting, which stays 1 for later calls too.
    lanes = 1;
    itemCount = static_cast<int>(lengths.size());
    lineStarts = {padding};
    // Lengths 50 and 30 with spacing 10 and padding 5 give the starts 5, 65 and 105; the last one
    // marks the end.
    for (const float length : lengths)
        lineStarts.push_back(lineStarts.back() + length + spacing);
    SetScrollPosition(0);
}

void Recycler::SmoothScrollTo(int index, float seconds) {
    if (!IsGliding())
        GlideTo(PositionOf(index), seconds);
}

Ref<SceneObject> Recycler::VisibleItem(int index) const {
    const auto found = std::ranges::find(visible, index, &ItemViewsHolder::itemIndex);
    return found == visible.end() ? nullptr : found->root;
}

void Recycler::ForceUpdateFullVisibleItems() {
    const BindingPass pass(*this);
    for (const ItemViewsHolder& holder : visible)
        Bind(holder);
}

float Recycler::LengthOf(const ObjectTemplate& item) const {
    const RectTransform* rect = RectTransform::Find(item.Root());
    // Reads the `size` field, not `Size()`, which would depend on a parent's rectangle.
    if (!rect || rect->size[Axis()] <= 0)
        throw ContentError("The list item '" + item.address + "' needs a RectTransform with a size");
    return rect->size[Axis()];
}

void Recycler::DiscardSpareItems() {
    for (const ItemViewsHolder& holder : std::exchange(spare, {}))
        holder.root->Destroy();
}

double Recycler::ContentLength() const {
    // The start after the last line includes a spacing that nothing follows. In the example of 5,
    // 65 and 105 the length is 105 - 10 + 5 = 100.
    return itemCount == 0 ? 0 : StartOf(LineCount()) - spacing + padding;
}

double Recycler::StartOf(int line) const {
    return lineStarts.empty() ? padding + static_cast<double>(line) * (lineLength + spacing) : lineStarts[line];
}

int Recycler::LineAt(double place) const {
    const double line = lineStarts.empty()
                            ? (place - padding) / std::max(lineLength + spacing, 1.0f)
                            : static_cast<double>(std::ranges::upper_bound(lineStarts, place) - lineStarts.begin() - 1);
    return static_cast<int>(std::clamp(line, 0.0, LineCount() - 1.0));
}

double Recycler::PositionOf(int index) const {
    return itemCount == 0 ? 0 : StartOf(std::clamp(index, 0, itemCount - 1) / Lanes()) - padding;
}

void Recycler::ShowContent() {
    if (itemCount == 0)
        return;
    const Rect viewport = Transform().LocalRect();
    // A line that only touches the far edge is not in sight.
    const double farEdge = ScrollPosition() + std::max(viewport.Size()[Axis()] - 0.01, 0.0);
    // Whole lines are shown: with 10 items in 3 lanes, the last line ends at 12 and is cut to 10.
    ShowRange(LineAt(ScrollPosition()) * Lanes(), std::min((LineAt(farEdge) + 1) * Lanes(), itemCount));
    // Items that stayed in sight are not bound again but must still move with the scroll position.
    for (const ItemViewsHolder& holder : visible)
        Place(holder, viewport);
}

void Recycler::ShowRange(int first, int end) {
    const BindingPass pass(*this);
    // Retiring comes first so that the loops below can reuse those objects. Going from items 3 to
    // 6 to the range 5 up to 9 retires 3 and 4, keeps 5 and 6, and adds 7 and 8.
    for (; !visible.empty() && visible.front().itemIndex < first; visible.pop_front())
        Retire(visible.front());
    for (; !visible.empty() && visible.back().itemIndex >= end; visible.pop_back())
        Retire(visible.back());

    while (!visible.empty() && visible.front().itemIndex > first)
        Bind(visible.emplace_front(Acquire(visible.front().itemIndex - 1)));
    for (int index = first + static_cast<int>(visible.size()); index < end; ++index)
        Bind(visible.emplace_back(Acquire(index)));
}

ItemViewsHolder Recycler::Acquire(int index) {
    const auto found = std::ranges::find_if(spare, [&](const auto& holder) { return IsRecyclable(holder, index); });
    if (found == spare.end())
        return {CreateItemObject(index), index};
    // Copied out before the erase, which invalidates `found`.
    const Ref<SceneObject> root = found->root;
    spare.erase(found);
    root->SetActive(true);
    return {root, index};
}

void Recycler::Retire(const ItemViewsHolder& holder) {
    // The hook runs while the object is still active and the holder still has its old index.
    Log::Guard([&] { OnItemHidden(holder); }, [&] { return DebugName(); });
    holder.root->SetActive(false);
    spare.push_back(holder);
}

void Recycler::Bind(const ItemViewsHolder& holder) {
    // Placed first, so the hook finds the object at its final place and size.
    Place(holder, Transform().LocalRect());
    // One faulty item does not cost the others.
    Log::Guard([&] { UpdateViewsHolder(holder); }, [&] { return DebugName(); });
}

void Recycler::Place(const ItemViewsHolder& holder, const Rect& viewport) const {
    RectTransform& rect = RectTransform::Of(*holder.root);
    const int line = holder.itemIndex / Lanes();
    // The gap between two starts includes the spacing: 65 - 5 - 10 gives back 50.
    if (!lineStarts.empty())
        rect.SetSize(Axis(), static_cast<float>(StartOf(line + 1) - StartOf(line)) - spacing);

    const Vector2 size = rect.Size();
    // Subtracting as doubles before narrowing keeps positions exact far down a long list.
    const float along = static_cast<float>(StartOf(line) - ScrollPosition());
    // Lanes are numbered around the middle: three give -1, 0 and 1, two give -0.5 and 0.5.
    const float lane = static_cast<float>(holder.itemIndex % Lanes()) - static_cast<float>(Lanes() - 1) / 2;
    const float across = lane * (size[1 - Axis()] + spacing);
    const Vector2 center = viewport.Center();
    // Lines run rightwards or downwards. In a horizontal list `across` is subtracted because y
    // points up, which puts the first lane on top.
    rect.SetCorner(horizontal ? Vector2(viewport.min.x + along, center.y - across - size.y / 2)
                              : Vector2(center.x + across - size.x / 2, viewport.max.y - along - size.y));
}

} // namespace Engine
