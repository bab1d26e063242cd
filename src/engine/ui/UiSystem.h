#pragma once

#include "engine/core/Ambient.h"
#include "engine/ui/Canvas.h"

namespace Engine {

/// Lays out, draws and hit-tests every canvas. Widgets are plain fields that anybody may change at any time, so
/// nothing is marked dirty: a pass is one walk over the active objects, and only text is worth caching.
class UiSystem final : public Owner, public Ambient<UiSystem> {
public:
    /// Takes its place over the world, in the picture and for the pointer.
    UiSystem();

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }

    void DispatchInput();
    /// The frame calls it after the late updates; call it to measure something that was changed a moment ago.
    void Layout();
    void Draw(QuadBatch& batch);
    /// The topmost object that catches the pointer at `screenPoint`.
    Ref<SceneObject> Raycast(Vector2 screenPoint);

private:
    struct Entry {
        const IWidget* widget;
        RectTransform* rect;
        WidgetState state;
    };

    std::vector<Ref<Canvas>> RootCanvases();
    void Arrange(SceneObject& object);
    /// Fills `entries`, back to front.
    void Collect(bool isDrawing);
    void Collect(SceneObject& object, WidgetState state);

    std::vector<Ref<Canvas>> canvases;
    std::vector<RectTransform*> unplaced;
    std::vector<Entry> entries;
};

} // namespace Engine
