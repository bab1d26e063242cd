/*
 * Walks the active objects below the root canvases to lay them out, draw them and find what lies
 * under a point. Layout visits children before their parents and places the rectangles in a second
 * pass. Drawing and hit testing share a walk that flattens the tree into a list, which drawing
 * reads forwards and hit testing backwards. Both refill the list first, so neither depends on the
 * other having run.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Rendering.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

/// By index: a widget may add a rectangle to its object on the way.
template <class Visit>
void ForEachWidget(const SceneObject& object, Visit visit) {
    const TypeInfo* rectangle = &TypeOf<RectTransform>();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsRunning() || component.Reflected().type == rectangle)
            continue;
        // Guarded one by one, so that a widget that throws is logged and the others still get
        // their turn.
        if (auto* widget = Cast<IWidget>(&component))
            Log::Guard([&] { visit(*widget); }, [&] { return component.DebugName(); });
    }
}

bool Covers(const Rect& box, const Affine& toScreen, Vector2 screenPoint) {
    // A transform squashed flat, as by a scale of zero, has no inverse and covers no point.
    const std::optional<Affine> toLocal = toScreen.Inverse();
    return toLocal && box.Contains((*toLocal)(screenPoint));
}

} // namespace

UiSystem::UiSystem() {
    Rendering::Current().overlays.Subscribe(*this, &UiSystem::Draw);
    Physics2D::Current().isCoveredByUi = &EventSystem::IsOverUi;
}

void UiSystem::DispatchInput() {
    if (const Ref<EventSystem> events = EventSystem::Current())
        events->Dispatch(Input::Current().ForWidgets());
}

std::vector<Ref<Canvas>> UiSystem::RootCanvases() {
    // Canvases that are gone must leave the list before the filter below dereferences them.
    std::erase(canvases, nullptr);
    std::vector<Ref<Canvas>> roots;
    std::ranges::copy_if(canvases, std::back_inserter(roots),
                         [](const Ref<Canvas>& canvas) { return canvas->IsRunning() && canvas->IsRoot(); });
    return roots;
}

void UiSystem::Layout() {
    for (const Ref<Canvas>& canvas : RootCanvases()) {
        canvas->CoverScreen();
        Arrange(canvas->Object());
    }
    // Positions depend on the sizes above them, which are final only now.
    for (RectTransform* rect : unplaced)
        rect->Place();
    unplaced.clear();
}

void UiSystem::Arrange(SceneObject& object) {
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (SceneObject& child = *object.Children()[i]; child.IsActiveInHierarchy())
            Arrange(child);
    }
    ForEachWidget(object, [](IWidget& widget) { widget.Fit(); });
    // A separate pass, so that every widget of the object has finished fitting before one of them
    // arranges by the resulting size.
    ForEachWidget(object, [](IWidget& widget) { widget.Arrange(); });
    if (RectTransform* rect = RectTransform::Find(object))
        unplaced.push_back(rect);
}

void UiSystem::Collect(bool isDrawing) {
    entries.clear();
    for (const Ref<Canvas>& canvas : RootCanvases()) {
        WidgetState state;
        state.toScreen = canvas->WorldToScreen();
        // The walk multiplies in the canvas's own local matrix, so it has to start from the
        // parent's.
        if (const Ref<SceneObject> parent = canvas->Object().Parent())
            state.toScreen = state.toScreen * Affine::Flatten(parent->WorldMatrix());
        state.sortingOrder = canvas->sortingOrder;
        state.isDrawing = isDrawing;
        Collect(canvas->Object(), state);
    }
    const auto order = [](const Entry& entry) { return entry.state.sortingOrder; };
    // The sort must be stable: orders 0, 1, 0 become 0, 0, 1 with the two zeros still in tree
    // order, children over their parents.
    if (!std::ranges::is_sorted(entries, {}, order))
        std::ranges::stable_sort(entries, {}, order);
}

// The state is passed by value, so what an object changes reaches its own widgets and those below
// it, but not its siblings.
void UiSystem::Collect(SceneObject& object, WidgetState state) {
    state.toScreen = state.toScreen * Affine::Flatten(object.LocalMatrix());
    ForEachWidget(object, [&](const IWidget& widget) { widget.Affect(state); });
    // This drops the whole branch, not just the object: nothing below a fully transparent object
    // is drawn, and nothing below one that lets the pointer through is hit.
    if (state.isDrawing ? state.tint.a <= 0 : !state.blocksRaycasts)
        return;
    ForEachWidget(object, [&](const IWidget& widget) {
        if (state.isDrawing || widget.IsRaycastTarget())
            entries.push_back({&widget, &RectTransform::Of(object), state});
    });
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy())
            Collect(*child, state);
    }
}

void UiSystem::Draw(QuadBatch& batch) {
    Collect(true);
    for (const Entry& entry : entries) {
        // Declared outside the condition so that the clip lasts until the widget has been drawn.
        std::optional<QuadBatch::Clip> clip;
        if (entry.state.clip)
            clip.emplace(batch, *entry.state.clip);
        Log::Guard([&] { entry.widget->Draw(batch, entry.rect->LocalRect(), entry.state); },
                   [&] { return entry.rect->Object().Path(); });
    }
}

Ref<SceneObject> UiSystem::Raycast(Vector2 screenPoint) {
    Collect(false);
    // The list runs back to front, so the first match from its end is the topmost. A point outside
    // the inherited clip misses even if the rectangle covers it.
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
        return (!entry.state.clip || entry.state.clip->Contains(screenPoint)) &&
               Covers(entry.rect->LocalRect(), entry.state.toScreen, screenPoint);
    });
    return hit == entries.rend() ? nullptr : &hit->rect->Object();
}

} // namespace Engine
