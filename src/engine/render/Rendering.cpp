#include "engine/render/Rendering.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Engine {

Rendering::~Rendering() {
    batch.Begin({});
    discarded->DestroyAll(CurrentDevice().graphics);
}

void Rendering::Present() {
    const Device& device = CurrentDevice();
    // Before drawing, so that the pictures of what was destroyed this frame make room for those shown first.
    discarded->DestroyAll(device.graphics);
    // A frame that would show what the screen shows is not presented either: a still screen costs nothing.
    if (device.window.IsVisible() && Submit())
        device.window.Present();
}

Pixels Rendering::Capture() {
    Submit();
    return CurrentDevice().graphics.ReadPixels();
}

const QuadBatch& Rendering::BuildBatch() {
    batch.Begin(ScreenSize());
    background = {};
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->IsRunning()) {
        background = camera->backgroundColor;
        items.clear();
        nextSequence = 0;
        for (const auto& scene : World::Current().Scenes())
            Collect(scene->Root(), Matrix(1));
        Emit(CloseGroup(0, {}, 0), camera->WorldToScreen());
    }
    try {
        overlays.Fire(batch);
    } catch (...) {
        Log::Exception(std::current_exception(), "Drawing the overlays");
    }
    return batch;
}

void Rendering::Collect(const SceneObject& object, const Matrix& parentToWorld) {
    const Matrix toWorld = parentToWorld * object.LocalMatrix();
    const std::size_t firstOpen = open.size();
    const std::size_t sequence = nextSequence++;
    const SortingGroup* group = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsRunning())
            continue;
        if (auto* renderer = Cast<Renderer>(component.get()))
            open.push_back({renderer->SortingRank(), nextSequence++, renderer, Affine::Flatten(toWorld)});
        else if (!group)
            group = Cast<const SortingGroup>(component.get());
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy())
            Collect(*child, toWorld);
    }
    if (group)
        open.push_back(CloseGroup(firstOpen, group->SortingRank(), sequence));
}

Rendering::Item Rendering::CloseGroup(std::size_t firstOpen, Sortable::Rank rank, std::size_t sequence) {
    const auto first = open.begin() + firstOpen;
    std::ranges::sort(first, open.end(), {}, [](const Item& item) { return std::pair(item.rank, item.sequence); });
    const std::size_t firstMember = items.size();
    items.insert(items.end(), first, open.end());
    open.erase(first, open.end());
    return {.rank = rank, .sequence = sequence, .firstMember = firstMember, .endMember = items.size()};
}

void Rendering::Emit(const Item& item, const Affine& worldToScreen) {
    for (std::size_t member = item.firstMember; member < item.endMember; ++member)
        Emit(items[member], worldToScreen);
    if (!item.renderer)
        return;
    try {
        item.renderer->Draw(batch, worldToScreen * item.toWorld);
    } catch (...) {
        Log::Exception(std::current_exception(), item.renderer->DebugName());
    }
}

bool Rendering::Submit() {
    commands.clear();
    // Pictures age by the frames built, whether or not the graphics draw each: a frame that shows what the screen
    // already shows still shows its pictures.
    resident.StartFrame();
    const auto runs = BuildBatch().Runs();
    // Pictures shown for the first time are decoded side by side, but only so far ahead of their upload that a screen
    // full of new pictures is never decoded all at once.
    std::size_t next = 0;
    std::size_t nextVertex = 0;
    std::size_t firstVertex = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (; next < runs.size() && (next <= i || resident.MayRead()); ++next) {
            // Read from the mipmap that its drawing reads, as its upload will send.
            const auto quads = batch.Vertices().subspan(nextVertex, runs[next].quadCount * 4);
            nextVertex += quads.size();
            if (runs[next].texture)
                resident.Prefetch(*runs[next].texture, quads);
        }
        const QuadBatch::Run& run = runs[i];
        const auto quads = batch.Vertices().subspan(firstVertex, run.quadCount * 4);
        commands.push_back(
            {run.texture ? resident.Draw(run.texture, quads) : TextureId::White, run.clip, run.quadCount});
        firstVertex += quads.size();
    }
    const bool drawn = CurrentDevice().graphics.Draw({background, batch.Vertices(), commands});
    // Lets go of the textures, so that they are freed with their sprites.
    batch.Begin({});
    return drawn;
}

} // namespace Engine
