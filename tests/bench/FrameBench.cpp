/*
 * Measures engine work that recurs in a running game: stepping and batching moving sprites,
 * uploading a texture, casting a ray and firing a signal. Each benchmark first creates a test app,
 * because the world, the renderer, the device and the physics are reached through their current
 * instances. The raycast and the signal run through the allocation check, which calls the work
 * once before timing and reports an error if a later call allocates on this thread.
 */
#include "bench/Allocations.h"
#include "engine/animation/Tweens.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

/// A camera, and sprites in rows across its view, in seven sorting orders.
std::vector<Ref<SceneObject>> Populate(int count) {
    World::Current().Create("Camera").Add<Camera>();
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({64, 64})));
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = World::Current().Create("Sprite");
        // Rows hold 25 sprites spaced 0.2 apart, and i / 25 is an integer division. Sprite 30 is
        // the sixth of the second row, at (-1.5, -3.8).
        object.localPosition = {i % 25 * 0.2f - 2.5f, i / 25 * 0.2f - 4, 0};
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = sprite;
        // Neighbours get different orders, so sorting has real work to do even though the sprites
        // share one texture.
        renderer.sortingOrder = i % 7;
        objects.emplace_back(object);
    }
    return objects;
}

/// The budget is one millisecond.
void ThousandTweenedSprites(benchmark::State& state) {
    Testing::TestApp app;
    for (const Ref<SceneObject>& object : Populate(1000))
        Tweens::MoveY(*object, object, object->localPosition.y + 1, 2).SetLoops(Tween::endless, LoopMode::Yoyo);
    // The tweens loop endlessly, so no iteration runs with fewer moving sprites than another.
    for (auto _ : state) {
        app.Step();
        Rendering::Current().BuildBatch();
    }
    // Built once more outside the timed loop, only to read the counters. Four vertices make one
    // quad.
    const QuadBatch& batch = Rendering::Current().BuildBatch();
    state.counters["quads"] = batch.Vertices().size() / 4;
    state.counters["draw calls"] = batch.Runs().size();
}
BENCHMARK(ThousandTweenedSprites)->Unit(benchmark::kMillisecond);

/// What the main thread pays to upload a picture the size of the doll with its mipmaps, knowing its cells included.
void UploadADollSizedPicture(benchmark::State& state) {
    const Testing::TestApp app;
    // The figure is an ellipse with half-axes of 300 and 810 texels. Its alpha falls from 1 at the
    // edge to 0 at a distance of 4, so a distance of 2 gives 0.5.
    Pixels picture({712, 1903});
    // An opaque figure with soft edges on a clear ground.
    for (int row = 0; row < picture.size.y; ++row)
        for (int column = 0; column < picture.size.x; ++column)
            if (const float away = glm::length(Vector2(column - 356, (row - 950) / 2.7f)) - 300; away < 4)
                picture.At(column, row) = Pixel::From({0.8f, 0.5f, 0.4f, glm::clamp(4 - away, 0.0f, 4.0f) / 4});
    // The mipmaps are made before the loop, so just the creation and destruction of the texture
    // are timed.
    const std::vector<Pixels> levels = WithMipmaps(std::move(picture));
    Graphics& graphics = CurrentDevice().graphics;
    for (auto _ : state)
        graphics.DestroyTexture(graphics.CreateTexture(levels, TextureFormat::Colour));
}
BENCHMARK(UploadADollSizedPicture)->Unit(benchmark::kMillisecond);

void RaycastAmongTwoHundredColliders(benchmark::State& state) {
    const Testing::TestApp app;
    for (const Ref<SceneObject>& object : Populate(200))
        object->Add<BoxCollider2D>();
    // The hits go into a fixed array that outlives the calls, so the caller's side needs no
    // allocation.
    std::array<RaycastHit2D, 10> hits;
    Testing::MeasureWithoutAllocations(
        state, [&] { benchmark::DoNotOptimize(Physics2D::Current().Raycast({0, -3}, {}, hits)); });
}
BENCHMARK(RaycastAmongTwoHundredColliders)->Unit(benchmark::kMicrosecond);

void SignalToTenSubscribers(benchmark::State& state) {
    struct Ping {};
    const Testing::TestApp app;
    SignalBus bus;
    bus.Declare<Ping>();
    // Declared after the bus and therefore destroyed before it.
    Scope owner;
    int calls = 0;
    for (int i = 0; i < 10; ++i)
        bus.Subscribe<Ping>(owner, [&] { benchmark::DoNotOptimize(++calls); });
    Testing::MeasureWithoutAllocations(state, [&] { bus.Fire(Ping{}); });
}
BENCHMARK(SignalToTenSubscribers);

} // namespace
} // namespace Engine
