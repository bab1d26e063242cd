/*
 * Draws lists of textured quads on a headless machine and judges them by the pixels read back. A
 * quad is four vertices in order round its edge, and commands take their quads from the vertex
 * list one after another, so the two lists have to be kept in step. The first test changes a frame
 * between two draws and compares the result with the same frame drawn after Invalidate. The second
 * compares one pixel of stacked quads with blends worked out by hand. The last draws the same
 * quads with textures in two states and lets a channel differ by one. Translucent colours are
 * premultiplied by their alpha.
 */
#include <functional>
#include <numbers>
#include <numeric>

#include <gmock/gmock.h>

#include "platform/headless/Headless.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

/// Pictures with every kind of opacity.
struct Pictures {
    explicit Pictures(Graphics& graphics) : graphics(graphics) {
        Pixels gradient({8, 8});
        // Steps of 32 reach 224 at the eighth texel and so stay within a byte, and no two texels
        // share a colour.
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                gradient.At(column, row) = {std::uint8_t(column * 32), std::uint8_t(row * 32), 128, 255};
        paper = Create(gradient);
        // Green 128 at alpha 128 is full green at half opacity. The loop then makes the two left
        // columns opaque red, which gives one texture both opaque and translucent parts.
        Pixels redAndGlass({4, 4}, {0, 128, 0, 128});
        for (int row = 0; row < 4; ++row)
            std::fill_n(&redAndGlass.At(0, row), 2, Pixel{255, 0, 0, 255});
        half = Create(redAndGlass);
        glass = Create(Pixels({4, 4}, {0, 128, 0, 128}));
    }
    // Frees whichever ids the members hold at the end, so a test that replaces one has to destroy
    // the old texture itself.
    ~Pictures() {
        for (const TextureId texture : {paper, half, glass})
            graphics.DestroyTexture(texture);
    }

    TextureId Create(const Pixels& picture) const {
        return graphics.CreateTexture({&picture, 1}, TextureFormat::Colour);
    }

    // The destructor uses it again, so the graphics has to outlive the pictures; the test declares
    // them after the machine for that.
    Graphics& graphics;
    TextureId paper{};
    TextureId half{};
    TextureId glass{};
};

/// Overlapping quads of those pictures and plain colours, one clipped, one beside the screen, one that its clip hides
/// and one small in a corner, on a grey background that shows at two edges.
struct Frame {
    Color background{0.5f, 0.5f, 0.5f};
    // Vertices 4q to 4q + 3 belong to command q. Add, Remove and Corners count on this, and it
    // holds only while every command has a quad count of 1.
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;

    explicit Frame(const Pictures& pictures) {
        constexpr Pixel opaque{255, 255, 255, 255};
        const std::optional<Rect> clip = Rect{{70, 0}, {100, 80}};
        // Quads are numbered from 0 in this order, and the cases of the test pick them by number:
        // 3 is the blue one, 4 the clipped glass, 8 the one that its clip hides. In a window of
        // 120 by 80 this first quad leaves 20 columns and 10 rows of background.
        Add(pictures.paper, {0, 0}, {100, 70}, opaque);
        Add(pictures.half, {10, 10}, {50, 50}, opaque);
        Add(pictures.glass, {30, 20}, {70, 60}, opaque);
        Add(TextureId::White, {60, 30}, {80, 50}, {0, 0, 255, 255});
        // Spans x from 60 to 110, of which the clip lets 70 to 100 show.
        Add(pictures.glass, {60, 10}, {110, 40}, opaque, clip);
        Add(TextureId::White, {95, 55}, {105, 65}, {0, 255, 0, 255});
        Add(TextureId::White, {100, 60}, {110, 70}, {255, 255, 0, 255});
        // Starts 10 pixels beyond a window 120 wide, so moving it further right changes nothing on
        // the screen.
        Add(TextureId::White, {130, 0}, {150, 10}, {255, 0, 255, 255});
        // Quad and clip have no pixel in common. A move by (5, -5) brings the quad to x 5 to 15,
        // still short of the clip's start at 50.
        Add(TextureId::White, {0, 70}, {10, 80}, {255, 0, 255, 255}, Rect{{50, 0}, {60, 10}});
        Add(pictures.glass, {2, 2}, {8, 8}, opaque);
    }

    /// A quad with a command of its own, at the end or before quad `at`.
    void Add(TextureId texture, Vector2 min, Vector2 max, Pixel tint, std::optional<Rect> clip = std::nullopt,
             std::optional<std::size_t> at = std::nullopt) {
        // Inserting before a quad raises the number of that quad and of all later ones by one.
        const std::size_t quad = at.value_or(commands.size());
        std::vector<Vertex> corners;
        // The corner serves both as texture coordinate and as weight between min and max: between
        // {10, 10} and {50, 50}, corner (1, 0) lies at (50, 10).
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)})
            corners.push_back({glm::mix(min, max, corner), corner, tint});
        vertices.insert(vertices.begin() + std::ptrdiff_t(quad * 4), corners.begin(), corners.end());
        commands.insert(commands.begin() + std::ptrdiff_t(quad), {texture, clip, 1});
    }
    void Remove(std::size_t quad) {
        // Both lists have to lose the quad, or later commands would draw the vertices of the quad
        // before their own.
        vertices.erase(vertices.begin() + std::ptrdiff_t(quad * 4), vertices.begin() + std::ptrdiff_t(quad * 4 + 4));
        commands.erase(commands.begin() + std::ptrdiff_t(quad));
    }
    /// The corners of quad `quad`.
    std::span<Vertex> Corners(std::size_t quad) { return std::span(vertices).subspan(quad * 4, 4); }
    // Texture coordinates and the command's clip stay as they are, so a clipped quad slides
    // beneath its clip.
    void Move(std::size_t quad, Vector2 by) {
        for (Vertex& corner : Corners(quad))
            corner.position += by;
    }
    DrawList List() const { return {background, vertices, commands}; }
};

// Counts the pixels that differ. Pictures of different sizes count as wholly different, 9600 for
// 120 by 80 against 121 by 80, and returning early keeps the sum from pairing pixels of unlike
// rows or reading past the end.
std::ptrdiff_t Differing(const Pixels& one, const Pixels& other) {
    if (one.size != other.size)
        return std::ssize(one.data);
    return std::transform_reduce(one.data.begin(), one.data.end(), other.data.begin(), std::ptrdiff_t(0), std::plus(),
                                 std::not_equal_to());
}

TEST(GlGraphics, DrawsWhatChangedAsTheWholeFrameWould) {
    const Testing::TempFolder folder;
    Headless machine(folder.Path());
    Graphics& graphics = machine.GetDevice().graphics;
    Pictures pictures(graphics);
    // The returned function outlives the call that made it, so it holds the colour by value. It
    // paints quad 3, which starts out opaque blue.
    const auto tint = [](Pixel color) {
        return [color](Frame& frame) {
            for (Vertex& corner : frame.Corners(3))
                corner.color = color;
        };
    };

    // A case has a name, a change to the frame, the textures or the window, and a flag that says
    // whether the change shows. The flag is both what Draw has to return and whether pixels have
    // to differ. Regrouping commands does not show: quads 5 and 6 are both plain and unclipped, so
    // one command with a quad count of 2 draws them from the same eight vertices.
    const std::tuple<const char*, std::function<void(Frame&)>, bool> cases[] = {
        {"nothing", [](Frame&) {}, false},
        {"a small quad moves", [](Frame& frame) { frame.Move(5, {2, -1}); }, true},
        {"two small quads far apart move", [](Frame& frame) { frame.Move(5, {2, -1}), frame.Move(9, {1, 1}); }, true},
        {"a corner moves a pixel", [](Frame& frame) { frame.Corners(1)[2].position.x += 1; }, true},
        {"a quad changes colour", tint({255, 0, 0, 255}), true},
        {"a quad turns translucent", tint({0, 0, 128, 128}), true},
        {"an opaque quad moves over glass and what it hid", [](Frame& frame) { frame.Move(3, {-25, -5}); }, true},
        {"an opaque quad appears between others",
         [&](Frame& frame) { frame.Add(pictures.paper, {20, 30}, {40, 75}, {255, 255, 255, 255}, std::nullopt, 2); },
         true},
        {"a quad vanishes", [](Frame& frame) { frame.Remove(1); }, true},
        {"two quads change places",
         [](Frame& frame) {
             // Corners and command are swapped together, so both pictures keep their places and
             // only their order changes. They overlap from (30, 20) to (50, 50), the one area
             // where the order can matter.
             std::ranges::swap_ranges(frame.Corners(1), frame.Corners(2));
             std::swap(frame.commands[1], frame.commands[2]);
         },
         true},
        {"a quad moves off the screen", [](Frame& frame) { frame.Move(5, {-200, 0}); }, true},
        {"a clip moves", [](Frame& frame) { frame.commands[4].clip->min.x = 80; }, true},
        {"a clip goes", [](Frame& frame) { frame.commands[4].clip.reset(); }, true},
        {"a quad that its clip hides moves", [](Frame& frame) { frame.Move(8, {5, -5}); }, false},
        {"a quad beside the screen moves", [](Frame& frame) { frame.Move(7, {10, 0}); }, false},
        {"the same quads in other commands",
         [](Frame& frame) { frame.commands.erase(frame.commands.begin() + 6), frame.commands[5].quadCount = 2; },
         false},
        {"a quad is drawn with another picture", [&](Frame& frame) { frame.commands[2].texture = pictures.half; },
         true},
        {"a picture shown changes",
         [&](Frame&) { graphics.UpdateTexture(pictures.paper, {2, 2}, Pixels({1, 1}, {255, 0, 0, 255})); }, true},
        {"a picture that is not shown is made",
         [&](Frame&) { graphics.DestroyTexture(pictures.Create(Pixels({1, 1}))); }, false},
        {"a picture shown is made anew, perhaps with the same name",
         [&](Frame& frame) {
             // Destroying first lets the new texture take the freed name. If it does, the loop
             // below changes nothing and the list equals the one drawn before, yet the frame has
             // to be drawn, as another picture is behind the name. Later cases go on with the new
             // glass.
             graphics.DestroyTexture(pictures.glass);
             const TextureId old = std::exchange(pictures.glass, pictures.Create(Pixels({4, 4}, {64, 0, 0, 64})));
             for (DrawCommand& command : frame.commands)
                 if (command.texture == old)
                     command.texture = pictures.glass;
         },
         true},
        {"the background changes", [](Frame& frame) { frame.background.g = 0.6f; }, true},
        {"the window is resized", [&](Frame&) { machine.window.size = {121, 80}; }, true},
    };
    for (const auto& [change, apply, isDrawn] : cases) {
        SCOPED_TRACE(change);
        // Set for every case, because one of them resizes the window.
        machine.window.size = {120, 80};
        Frame frame(pictures);
        // Makes the starting picture independent of the frame that the case before left behind.
        graphics.Invalidate();
        graphics.Draw(frame.List());
        const Pixels before = graphics.ReadPixels();
        apply(frame);
        EXPECT_EQ(graphics.Draw(frame.List()), isDrawn);
        // The same list a second time leaves nothing to draw, and Draw has to say so.
        EXPECT_FALSE(graphics.Draw(frame.List()));
        // Read after the idle draw, which is thereby also shown to leave the picture alone.
        const Pixels drawn = graphics.ReadPixels();
        // Forces the next draw to be a whole one, which gives the picture to compare with. That
        // draw has to return true although the list has not changed.
        graphics.Invalidate();
        EXPECT_TRUE(graphics.Draw(frame.List()));
        const Pixels whole = graphics.ReadPixels();
        EXPECT_EQ(Differing(drawn, whole), 0);
        // Checks the table itself: a change said to show has to alter at least one pixel, or the
        // comparison above would prove little.
        EXPECT_EQ(Differing(before, whole) > 0, isDrawn);
    }
}

TEST(GlGraphics, OpaqueQuadsHideOnlyWhatLiesBehindThem) {
    const Testing::TempFolder folder;
    Headless machine(folder.Path());
    machine.window.size = {40, 40};
    Graphics& graphics = machine.GetDevice().graphics;
    // Gives the two left columns one colour and the two right columns the other; equal colours
    // make a uniform texture.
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
    // Scales every channel, alpha too: opaque red becomes {128, 0, 0, 128}.
    constexpr Pixel halfTint{128, 128, 128, 128};
    // Does not contain the pixel looked at, (5, 20), so a quad clipped to it must not hide what
    // lies behind it there.
    const Rect elsewhere{{0, 0}, {10, 10}};
    // With 40 pixels to 4 texels, x 5 falls near the middle of the first column and x 35 near that
    // of the last, so filtering between texels does not mix the two colours.
    const PixelSize left{5, 20};
    const PixelSize right{35, 20};

    struct Quad {
        TextureId texture;
        Pixel tint = opaque;
        std::optional<Rect> clip;
    };
    // Quads are listed from back to front, followed by the pixel to look at and its colour. What
    // lies on top adds its colour to what is below times 1 - alpha. Glass over red gives red 255 *
    // 127 / 255 = 127 and green 128. Glass over glass over blue leaves blue 255, then 127, then
    // 63. A red part between two glasses hides the lower one, so the result is that of glass over
    // red.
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
            // Every quad fills the window, so apart from clips only the order in the list decides
            // what is seen.
            for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)})
                vertices.push_back({corner * 40.0f, corner, quad.tint});
            commands.push_back({quad.texture, quad.clip, 1});
        }
        // There is no Invalidate between cases, so each frame is drawn after that of the case
        // before.
        graphics.Draw({{0, 0, 0}, vertices, commands});
        const Pixel seen = graphics.ReadPixels().At(at.x, at.y);
        // Alpha is left out. The tolerance takes in rounding: the green of 191 in the table is
        // about 191.75 by exact arithmetic.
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
    // Three bands of 128 texels each way. The right half is not filled below and counts on new
    // Pixels being clear.
    Pixels picture({384, 384});
    for (int row = 0; row < 384; ++row)
        for (int column = 0; column < 192; ++column)
            picture.At(column, row) = {std::uint8_t(column), std::uint8_t(row / 2), 90, 255};
    constexpr Pixel glass{0, 60, 60, 100};
    constexpr Pixel ink{20, 20, 160, 255};
    // Each distance has its own stretch of 100 texels, so that no line stands in for another. Band
    // 0 puts glass in column 128 at rows 10 to 109, band 1 in column 129 at rows 138 to 237, band
    // 2 in column 131 at rows 266 to 365.
    for (const int band : {0, 1, 2}) {
        const int distance = 1 << band;
        const int from = band * 128 + 10;
        for (int along = from; along < from + 100; ++along) {
            picture.At(127 + distance, along) = glass;
            picture.At(along / 2, 127 + distance) = glass;
            // The ink lines lie before the border at 256, in columns 255, 254 and 252, where the
            // picture is clear. Halving `along` keeps the lines that run across within their own
            // half of the picture, 192 columns wide.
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
    // Indexes into the pictures above and into the textures made from them, so the order has to be
    // the same.
    enum { Cut, Blue, Glass };

    /// Corner 0 and the ends of the edges from it, on the screen and in the picture.
    struct Quad {
        // Three corners fix a parallelogram; the fourth is worked out when the vertices are made.
        std::array<Vector2, 3> corners;
        std::array<Vector2, 3> uv{Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)};
        Pixel tint{255, 255, 255, 255};
        std::size_t picture = Cut;
        std::optional<Rect> clip;
    };
    const auto square = [](Vector2 at, float size) {
        return std::array{at, at + Vector2(size, 0), at + Vector2(0, size)};
    };
    // The second edge is the first turned by a right angle, (x, y) becoming (-y, x). Size 130 at
    // 30 degrees gives edges of about (112.6, 65) and (-65, 112.6).
    const auto turned = [](Vector2 at, float size, float degrees) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        const Vector2 edge = Vector2(std::cos(angle), std::sin(angle)) * size;
        return std::array{at, at + edge, at + Vector2(-edge.y, edge.x)};
    };
    // Sizes set how many texels fall on a pixel: half of the 384 texels on 192 pixels is one each,
    // the whole on 128 is three, on 64 six. Fractions put edges between pixels. In the hiding
    // cases the blue quads cover the one below wholly, as 20.5 to 119.5 does 30 to 90, or
    // together, meeting at 70.3, or all but a strip, such as the 0.6 pixels from 20 to 20.6.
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
        // Draws the case with textures of its own, since whether a texture is known depends on
        // what was done to it after its making.
        const auto draw = [&](bool isKnown) {
            std::vector<TextureId> textures;
            for (const std::vector<Pixels>& levels : pictures) {
                textures.push_back(graphics.CreateTexture(levels, TextureFormat::Colour));
                // The update writes the first level's own pixels back at the origin, so the
                // content stays and only the way of drawing changes.
                if (!isKnown)
                    // A texture written to is no longer known, and is drawn whole and blended.
                    graphics.UpdateTexture(textures.back(), {}, levels.front());
            }
            std::vector<Vertex> vertices;
            std::vector<DrawCommand> commands;
            for (const Quad& quad : quads) {
                const auto& [at, first, last] = quad.corners;
                const auto& [uv, uvFirst, uvLast] = quad.uv;
                // The third corner lies opposite the first: for a square of 60 at (30, 30) it is
                // (90, 30) + (30, 90) - (30, 30) = (90, 90). The same sum gives its place in the
                // picture.
                for (const auto& [position, texel] :
                     {std::pair{at, uv}, {first, uvFirst}, {first + last - at, uvFirst + uvLast - uv}, {last, uvLast}})
                    vertices.push_back({position, texel, quad.tint});
                commands.push_back({textures[quad.picture], quad.clip, 1});
            }
            graphics.Draw({{0.5f, 0.5f, 0.5f}, vertices, commands});
            // Read while the textures still exist; they are destroyed straight after.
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
                // The channels are widened to int before the subtraction, so a negative difference
                // does not wrap.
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
