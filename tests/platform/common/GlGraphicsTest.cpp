#include <functional>
#include <numbers>

#include <gmock/gmock.h>

#include "platform/headless/Headless.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

/// Two quads, the second clipped, on a grey background, and what each case does to them before they are drawn again.
struct Frame {
    Color background{0.5f, 0.5f, 0.5f};
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;

    explicit Frame(TextureId texture) {
        for (const float left : {10.0f, 60.0f})
            for (const Vector2 corner : {Vector2(0, 0), Vector2(40, 0), Vector2(40, 40), Vector2(0, 40)})
                vertices.push_back({corner + Vector2(left, 10), corner / 40.0f, {255, 255, 255, 255}});
        commands = {{texture, std::nullopt, 1}, {TextureId::White, Rect{{60, 10}, {80, 50}}, 1}};
    }

    DrawList List() const { return {background, vertices, commands}; }
};

TEST(GlGraphics, DrawsOnlyWhatTheScreenDoesNotShowAlready) {
    const Testing::TempFolder folder;
    Headless machine(folder.Path());
    machine.window.size = {120, 80};
    Graphics& graphics = machine.GetDevice().graphics;
    const Pixels picture({2, 2}, {255, 0, 0, 255});
    const TextureId texture = graphics.CreateTexture({&picture, 1}, TextureFormat::Colour);

    const std::pair<const char*, std::function<void(Frame&)>> cases[] = {
        {"nothing", [](Frame&) {}},
        {"a corner moves", [](Frame& frame) { frame.vertices[2].position.x += 1; }},
        {"a tint changes", [](Frame& frame) { frame.vertices[5].color.a = 128; }},
        {"the picture changes", [&](Frame& frame) { frame.commands[1].texture = texture; }},
        {"the clip changes", [](Frame& frame) { frame.commands[1].clip->max.x = 90; }},
        {"a quad goes", [](Frame& frame) { frame.vertices.resize(4), frame.commands.pop_back(); }},
        {"the background changes", [](Frame& frame) { frame.background.g = 0.6f; }},
        {"the window is resized", [&](Frame&) { machine.window.size = {121, 80}; }},
        {"the window is uncovered", [&](Frame&) { graphics.Invalidate(); }},
        {"a texture is made",
         [&](Frame&) { graphics.DestroyTexture(graphics.CreateTexture({&picture, 1}, TextureFormat::Colour)); }},
        {"a texture changes", [&](Frame&) { graphics.UpdateTexture(texture, {1, 1}, Pixels({1, 1})); }},
    };
    for (const auto& [change, apply] : cases) {
        SCOPED_TRACE(change);
        machine.window.size = {120, 80};
        Frame frame(texture);
        graphics.Draw(frame.List());
        EXPECT_FALSE(graphics.Draw(frame.List()));
        apply(frame);
        EXPECT_EQ(graphics.Draw(frame.List()), change != std::string_view("nothing"));
        EXPECT_FALSE(graphics.Draw(frame.List()));
        // What is not drawn again is still on the screen: the first quad's top left.
        EXPECT_EQ(graphics.ReadPixels().At(15, 64), (Pixel{255, 0, 0, 255}));
    }
    graphics.DestroyTexture(texture);
}

TEST(GlGraphics, OpaqueQuadsHideOnlyWhatLiesBehindThem) {
    const Testing::TempFolder folder;
    Headless machine(folder.Path());
    machine.window.size = {40, 40};
    Graphics& graphics = machine.GetDevice().graphics;
    const auto create = [&](Pixel left, Pixel right) {
        Pixels picture({4, 4}, left);
        for (int row = 0; row < 4; ++row)
            std::fill_n(&picture.At(2, row), 2, right);
        return graphics.CreateTexture({&picture, 1}, TextureFormat::Colour);
    };
    constexpr Pixel redPixel{255, 0, 0, 255};
    constexpr Pixel glassPixel{0, 128, 0, 128};
    const TextureId red = create(redPixel, redPixel);
    const TextureId blue = create({0, 0, 255, 255}, {0, 0, 255, 255});
    const TextureId glass = create(glassPixel, glassPixel);
    // Red on the left, glass on the right.
    const TextureId half = create(redPixel, glassPixel);
    constexpr Pixel opaque{255, 255, 255, 255};
    constexpr Pixel halfTint{128, 128, 128, 128};
    const Rect elsewhere{{0, 0}, {10, 10}};
    const PixelSize left{5, 20};
    const PixelSize right{35, 20};

    struct Quad {
        TextureId texture;
        Pixel tint = opaque;
        std::optional<Rect> clip;
    };
    const std::tuple<const char*, std::vector<Quad>, PixelSize, Pixel> cases[] = {
        {"glass under red", {{glass}, {red}}, left, {255, 0, 0, 255}},
        {"glass over red", {{red}, {glass}}, left, {127, 128, 0, 255}},
        {"half a red over glass", {{glass}, {red, halfTint}}, left, {128, 64, 0, 255}},
        {"plain colour over blue", {{blue}, {TextureId::White}}, left, {255, 255, 255, 255}},
        {"red cut away from over blue", {{blue}, {red, opaque, elsewhere}}, left, {0, 0, 255, 255}},
        {"partly opaque over blue, where opaque", {{blue}, {half}}, left, {255, 0, 0, 255}},
        {"partly opaque over blue, where glass", {{blue}, {half}}, right, {0, 128, 127, 255}},
        {"glass over partly opaque, where opaque", {{half}, {glass}}, left, {127, 128, 0, 255}},
        {"glass over partly opaque, where glass", {{blue}, {half}, {glass}}, right, {0, 191, 63, 255}},
        {"blue over partly opaque", {{half}, {blue}}, right, {0, 0, 255, 255}},
        {"partly opaque between two glasses", {{blue}, {glass}, {half}, {glass}}, left, {127, 128, 0, 255}},
    };
    for (const auto& [name, quads, at, expected] : cases) {
        SCOPED_TRACE(name);
        std::vector<Vertex> vertices;
        std::vector<DrawCommand> commands;
        for (const Quad& quad : quads) {
            for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)})
                vertices.push_back({corner * 40.0f, corner, quad.tint});
            commands.push_back({quad.texture, quad.clip, 1});
        }
        graphics.Draw({{0, 0, 0}, vertices, commands});
        const Pixel seen = graphics.ReadPixels().At(at.x, at.y);
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            EXPECT_NEAR(seen.*channel, expected.*channel, 1);
    }
    for (const TextureId texture : {red, blue, glass, half})
        graphics.DestroyTexture(texture);
}

/// Opaque on the left and clear on the right, with lines one, two and four texels beyond the borders of cells that
/// they keep from being clear or opaque, across and down: as far as sampling reads at the first three levels, where
/// cells are 32, 64 and 128 texels.
Pixels CutPicture() {
    Pixels picture({384, 384});
    for (int row = 0; row < 384; ++row)
        for (int column = 0; column < 192; ++column)
            picture.At(column, row) = {std::uint8_t(column), std::uint8_t(row / 2), 90, 255};
    constexpr Pixel glass{0, 60, 60, 100};
    constexpr Pixel ink{20, 20, 160, 255};
    for (const int band : {0, 1, 2}) {
        const int distance = 1 << band;
        const int from = band * 128 + 10;
        for (int along = from; along < from + 100; ++along) {
            picture.At(127 + distance, along) = glass;
            picture.At(along / 2, 127 + distance) = glass;
            picture.At(256 - distance, along) = ink;
            picture.At(192 + along / 2, 256 - distance) = ink;
        }
    }
    return picture;
}

TEST(GlGraphics, PicturesCutAlongTheirCellsOrHiddenLookAsWhenDrawnWhole) {
    const Testing::TempFolder folder;
    Headless machine(folder.Path());
    machine.window.size = {200, 200};
    Graphics& graphics = machine.GetDevice().graphics;
    // The cut picture, opaque blue and glass.
    const std::vector<Pixels> pictures[] = {
        WithMipmaps(CutPicture()), {Pixels({2, 2}, {0, 0, 255, 255})}, {Pixels({2, 2}, {0, 100, 0, 100})}};
    enum { Cut, Blue, Glass };

    /// Corner 0 and the ends of the edges from it, on the screen and in the picture.
    struct Quad {
        std::array<Vector2, 3> corners;
        std::array<Vector2, 3> uv{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)};
        Pixel tint{255, 255, 255, 255};
        std::size_t picture = Cut;
        std::optional<Rect> clip;
    };
    const auto square = [](Vector2 at, float size) {
        return std::array{at, at + Vector2(size, 0), at + Vector2(0, size)};
    };
    const auto turned = [](Vector2 at, float size, float degrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const Vector2 edge = Vector2(std::cos(angle), std::sin(angle)) * size;
        return std::array{at, at + edge, at + Vector2(-edge.y, edge.x)};
    };
    const std::pair<const char*, std::vector<Quad>> cases[] = {
        {"as large as it is, a part of it",
         {{square({4, 4}, 192), {Vector2(0.25f, 0.25f), {0.75f, 0.25f}, {0.25f, 0.75f}}}}},
        {"magnified, a part of it", {{square({-3.3f, 0.6f}, 205), {Vector2(0.3f, 0.3f), {0.55f, 0.3f}, {0.3f, 0.6f}}}}},
        {"at the second level", {{square({10.4f, 20.7f}, 128)}, {square({100, 90}, 99.5f)}}},
        {"at the third level", {{square({10.4f, 20.7f}, 70)}, {square({100.1f, 90}, 64)}}},
        {"far smaller", {{square({10, 10}, 30)}}},
        {"turned", {{turned({100, 10}, 130, 30)}, {turned({160, 120}, 90, -100)}}},
        {"turned a quarter in the picture", {{square({20.5f, 20}, 150), {Vector2(0, 1), {0, 0}, {1, 1}}}}},
        {"mirrored", {{square({20, 20.5f}, 190), {Vector2(0.8f, 0), {0.2f, 0}, {0.8f, 1}}}}},
        {"tinted",
         {{square({4, 4}, 192), {Vector2(0.25f, 0.25f), {0.75f, 0.25f}, {0.25f, 0.75f}}, {255, 128, 64, 255}}}},
        {"faded",
         {{square({4, 4}, 192), {Vector2(0.25f, 0.25f), {0.75f, 0.25f}, {0.25f, 0.75f}}, {128, 128, 128, 128}}}},
        {"between others",
         {{.corners = square({0, 0}, 120), .picture = Blue},
          {square({20, 20}, 160)},
          {.corners = square({60, 60}, 140), .picture = Glass}}},
        {"behind an opaque one", {{square({30, 30}, 60)}, {.corners = square({20.5f, 20.5f}, 99), .picture = Blue}}},
        {"behind two side by side",
         {{.corners = square({30, 30}, 60), .picture = Glass},
          {.corners = {Vector2(20.5f, 20.5f), {70.3f, 20.5f}, {20.5f, 120}}, .picture = Blue},
          {.corners = {Vector2(70.3f, 20.5f), {120, 20.5f}, {70.3f, 120}}, .picture = Blue}}},
        {"partly behind opaque ones",
         {{square({30, 30}, 60)},
          {.corners = {Vector2(20.5f, 20.5f), {119.5f, 20.5f}, {20.5f, 60.3f}}, .picture = Blue},
          {.corners = {Vector2(20.5f, 80.6f), {119.5f, 80.6f}, {20.5f, 119.5f}}, .picture = Blue}}},
        {"peeking out by a pixel", {{square({20, 30}, 60)}, {.corners = square({20.6f, 20.5f}, 99), .picture = Blue}}},
        {"behind a clipped one",
         {{.corners = square({30, 30}, 60), .picture = Glass},
          {.corners = square({20, 20}, 100), .picture = Blue, .clip = Rect{{0, 0}, {200, 80.6f}}}}},
    };
    for (const auto& [name, quads] : cases) {
        SCOPED_TRACE(name);
        const auto draw = [&](bool isKnown) {
            std::vector<TextureId> textures;
            for (const std::vector<Pixels>& levels : pictures) {
                textures.push_back(graphics.CreateTexture(levels, TextureFormat::Colour));
                if (!isKnown)
                    // A texture written to is no longer known, and is drawn whole and blended.
                    graphics.UpdateTexture(textures.back(), {}, levels.front());
            }
            std::vector<Vertex> vertices;
            std::vector<DrawCommand> commands;
            for (const Quad& quad : quads) {
                const auto& [at, first, last] = quad.corners;
                const auto& [uv, uvFirst, uvLast] = quad.uv;
                for (const auto& [position, texel] :
                     {std::pair{at, uv}, {first, uvFirst}, {first + last - at, uvFirst + uvLast - uv}, {last, uvLast}})
                    vertices.push_back({position, texel, quad.tint});
                commands.push_back({textures[quad.picture], quad.clip, 1});
            }
            graphics.Draw({{0.5f, 0.5f, 0.5f}, vertices, commands});
            Pixels seen = graphics.ReadPixels();
            for (const TextureId texture : textures)
                graphics.DestroyTexture(texture);
            return seen;
        };
        const Pixels whole = draw(false);
        const Pixels cut = draw(true);
        int differing = 0;
        int most = 0;
        for (std::size_t pixel = 0; pixel < whole.data.size(); ++pixel) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                const int difference = std::abs(whole.data[pixel].*channel - cut.data[pixel].*channel);
                differing += difference > 0;
                most = std::max(most, difference);
            }
        }
        // Where parts of a turned quad meet, samples may lie a rounding apart.
        EXPECT_LE(most, 1) << differing << " channels differ";
    }
}

} // namespace
} // namespace Platform
