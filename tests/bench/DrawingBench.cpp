#include <benchmark/benchmark.h>

#include "platform/headless/Headless.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

/// A rounded box of `colour` that fills `size` but for a margin, its edge softened over four texels, on a clear
/// ground; no margin and no rounding make it opaque all over.
std::vector<Pixels> Shape(PixelSize size, Pixel colour, float margin, float rounding) {
    Pixels picture(size);
    const Vector2 half = Vector2(size) / 2.0f - margin - rounding;
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column) {
            const Vector2 from = glm::abs(Vector2(column, row) + 0.5f - Vector2(size) / 2.0f);
            const float away = glm::length(glm::max(from - half, 0.0f)) - rounding;
            const float alpha = margin == 0 && rounding == 0 ? 1 : glm::clamp(-away / 4, 0.0f, 1.0f);
            // Stripes, so that every texel is not the same.
            const float shade = (column / 8 + row / 8) % 2 == 0 ? 1.0f : 0.85f;
            picture.At(column, row) =
                Pixel::From({colour.r / 255.0f * shade, colour.g / 255.0f * shade, colour.b / 255.0f * shade, alpha});
        }
    return WithMipmaps(std::move(picture));
}

/// The dress-up screen as a leaning camera moves it, every frame drawn whole and read back, so that all of its drawing
/// is timed: two fields of opaque tiles behind a framed doll, her garments, an open book and the arm that carries a
/// garment.
void RedrawTheDressUpScreen(benchmark::State& state) {
    const Testing::TempFolder folder;
    Headless machine(folder.Path());
    machine.window.size = {540, 960};
    Graphics& graphics = machine.GetDevice().graphics;
    struct Layer {
        std::vector<Pixels> levels;
        std::vector<Rect> places;
    };
    std::vector<Layer> layers;
    const auto tiles = [](float top, float bottom) {
        std::vector<Rect> places;
        for (float y = top; y < bottom; y += 125)
            for (float x = 0; x < 540; x += 125)
                places.push_back({{x, y}, {x + 125, std::min(y + 125, bottom)}});
        return places;
    };
    layers.push_back({Shape({512, 512}, {250, 210, 220, 255}, 0, 0), tiles(0, 450)});
    layers.push_back({Shape({512, 512}, {200, 240, 220, 255}, 0, 0), tiles(450, 960)});
    layers.push_back({Shape({771, 1615}, {200, 230, 250, 255}, 6, 120), {{{165, 40}, {375, 480}}}});
    layers.push_back({Shape({712, 1903}, {170, 110, 80, 255}, 120, 180), {{{170, 60}, {370, 590}}}});
    layers.push_back({Shape({376, 978}, {250, 240, 180, 255}, 30, 60),
                      {{{180, 150}, {330, 540}}, {{170, 650}, {250, 860}}, {{300, 640}, {380, 850}}}});
    layers.push_back({Shape({1260, 830}, {240, 230, 210, 255}, 8, 24), {{{40, 500}, {500, 800}}}});
    layers.push_back({Shape({376, 978}, {250, 200, 220, 255}, 30, 60), {{{400, 520}, {480, 730}}}});
    layers.push_back({Shape({178, 1997}, {190, 170, 240, 255}, 10, 40), {{{210, 420}, {330, 960}}}});
    std::vector<TextureId> textures;
    textures.reserve(layers.size());
    for (const Layer& layer : layers)
        textures.push_back(graphics.CreateTexture(layer.levels, TextureFormat::Colour));
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
    int frame = 0;
    for (auto _ : state) {
        vertices.clear();
        commands.clear();
        const Vector2 lean(float(frame % 2), float(frame % 3) / 2);
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            for (const Rect& place : layers[layer].places)
                for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)})
                    vertices.push_back({place.min + place.Size() * corner + lean, corner, {255, 255, 255, 255}});
            commands.push_back({textures[layer], std::nullopt, layers[layer].places.size()});
        }
        graphics.Draw({{0, 0, 0}, vertices, commands});
        benchmark::DoNotOptimize(graphics.ReadPixels());
        ++frame;
    }
    state.counters["quads"] = double(vertices.size()) / 4;
    for (const TextureId texture : textures)
        graphics.DestroyTexture(texture);
}
BENCHMARK(RedrawTheDressUpScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace Platform
