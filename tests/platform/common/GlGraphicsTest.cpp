#include <functional>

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

} // namespace
} // namespace Platform
