#include <gmock/gmock.h>

#include <latch>

#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using Testing::TestApp;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel white{255, 255, 255, 255};

/// Two units a side: red and green above blue and white.
Pixels Quarters() {
    Pixels pixels({200, 200});
    for (int row = 0; row < 200; ++row)
        for (int column = 0; column < 200; ++column)
            pixels.At(column, row) = row < 100 ? (column < 100 ? red : green) : (column < 100 ? blue : white);
    return pixels;
}

/// A black stage of 100 pixels to the unit, on which every sprite renderer without a sprite gets `picture`.
class Stage : public TestApp {
public:
    explicit Stage(const std::string& children, Pixels picture = Pixels({200, 200}, white))
        : TestApp({.files = {{"Stage.yaml",
                              "Camera: {orthographicSize: 4.8, backgroundColor: '#000000'}\nchildren:" + children}}}),
          root(Instantiate("Stage")), sprite(std::make_shared<Sprite>(std::make_shared<Texture>(std::move(picture)))) {
        for (const auto& renderer : root->GetAllInChildren<SpriteRenderer>(true))
            renderer->sprite = sprite;
    }

    unsigned Rgb(Vector2 world) { return RgbAt(Capture(), ToScreen(world)); }

    /// The screen bounds of all that is not black.
    Rect Ink() {
        const Pixels frame = Capture();
        Rect ink{Vector2(frame.size), {}};
        for (int y = 0; y < frame.size.y; ++y)
            for (int x = 0; x < frame.size.x; ++x)
                if (RgbAt(frame, {x, y}) != 0)
                    ink = {glm::min(ink.min, {x, y}), glm::max(ink.max, Vector2(x, y) + 1.0f)};
        return ink;
    }

    Ref<SceneObject> root;
    std::shared_ptr<Sprite> sprite;
};

TEST(Rendering, PlacesTurnsAndMirrorsSprites) {
    const std::pair<const char*, std::array<unsigned, 2>> cases[] = {
        {"{SpriteRenderer: {}}", {0xff0000, 0xffffff}},
        {"{SpriteRenderer: {flipX: true}}", {0x00ff00, 0x0000ff}},
        {"{SpriteRenderer: {flipY: true}}", {0x0000ff, 0x00ff00}},
        {"{SpriteRenderer: {}, rotation: [0, 0, 90]}", {0x00ff00, 0x0000ff}},
        {"{SpriteRenderer: {}, rotation: [0, 180, 0]}", {0x00ff00, 0x0000ff}},
        {"{SpriteRenderer: {}, rotation: [0, 75, 0]}", {0, 0}},
        {"{SpriteRenderer: {}, position: [1, -1]}", {0, 0xff0000}},
        {"{SpriteRenderer: {enabled: false}}", {0, 0}},
        {"{SpriteRenderer: {}, active: false}", {0, 0}},
        {"{SpriteRenderer: {color: '#ff00ff80'}}", {0x800000, 0x800080}},
    };
    for (const auto& [yaml, expected] : cases) {
        Stage stage(std::string("\n  Tile: ") + yaml, Quarters());
        EXPECT_EQ((std::array{stage.Rgb({-0.5f, 0.5f}), stage.Rgb({0.5f, -0.5f})}), expected) << yaml;
    }
}

TEST(Rendering, OrdersByLayerGroupOrderAndHierarchy) {
    Stage stage(R"(
  Top: {SpriteRenderer: {color: '#000001', sortingLayer: UI, sortingOrder: -9}}
  Doll:
    SortingGroup: {sortingOrder: 1}
    children:
      Hat: {SpriteRenderer: {color: '#000004', sortingOrder: 500}}
      Face:
        SortingGroup: {sortingOrder: 3}
        children: {Eyes: {SpriteRenderer: {color: '#000005', sortingOrder: 900}}}
      Back: {SpriteRenderer: {color: '#000006', sortingOrder: -500}}
  Earlier: {SpriteRenderer: {color: '#000003', sortingOrder: 2}}
  Later: {SpriteRenderer: {color: '#000002', sortingOrder: 2}}
  Room: {SpriteRenderer: {color: '#000007'}})");
    unsigned expected = 0;
    for (const char* path : {"Top", "Later", "Earlier", "Doll/Hat", "Doll/Face", "Doll/Back", "Room"}) {
        EXPECT_EQ(stage.Rgb({}), ++expected) << path;
        stage.root->Find(path)->SetActive(false);
    }
}

TEST(Rendering, SlicingKeepsTheBorderAndTilingRepeats) {
    Stage stage("\n  Panel: {SpriteRenderer: {drawMode: Tiled, size: [5, 4]}}", Quarters());
    EXPECT_EQ(stage.Ink(), (Rect{{20, 280}, {520, 680}}));
    EXPECT_EQ(stage.Rgb({-2, -1.5f}), 0x0000ffu);
    EXPECT_EQ(stage.Rgb({1, 1.5f}), 0x00ff00u);
    EXPECT_EQ(stage.Rgb({2.4f, 1.5f}), 0xff0000u) << "the last tile is cut, not squeezed";

    stage.root->Find("Panel")->Get<SpriteRenderer>().drawMode = SpriteDrawMode::Sliced;
    stage.sprite->border = {110, 110, 10, 10};
    EXPECT_EQ(stage.Rgb({-1.6f, 1.1f}), 0xff0000u);
    EXPECT_EQ(stage.Rgb({-1.45f, 0.95f}), 0xffffffu);
}

TEST(Rendering, BatchesNeighboursAndDropsWhatIsOffTheScreen) {
    Stage stage(R"(
  A: {SpriteRenderer: {}}
  Away: {SpriteRenderer: {}, position: [3.8, 0]}
  Edge: {SpriteRenderer: {}, position: [3.6, 0]})");
    const QuadBatch& batch = Rendering::Current().BuildBatch();
    ASSERT_EQ(batch.Runs().size(), 1u);
    EXPECT_EQ(batch.Runs()[0].quadCount, 2u);
}

TEST(Rendering, OverlaysCoverTheWorldWithinTheirNestedClips) {
    Stage stage("\n  Tile: {SpriteRenderer: {color: '#000000', sortingOrder: 999}, scale: 9}");
    Rendering::Current().overlays.Subscribe(*stage.root, [](QuadBatch& batch) {
        const QuadBatch::Clip outer(batch, {{10, 20}, {100, 100}});
        const QuadBatch::Clip inner(batch, {{0, 0}, {50, 200}});
        batch.Add(nullptr, Affine(), {{0, 0}, {500, 500}}, Color{1, 0, 0});
    });
    EXPECT_EQ(stage.Ink(), (Rect{{10, 20}, {50, 100}}));
}

TEST(Camera, ConvertsBothWaysAtAnyScreenSize) {
    Stage stage(" {}");
    stage.root->localPosition = {1, 2, -40};
    stage.machine.window.size = {300, 480};
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint({0, 480}), {-2, 6.8f, -40}), 1e-4f);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint({2, 2}), {200, 240}), 1e-3f);
    EXPECT_EQ(stage.Capture().size, PixelSize(300, 480));
}

TEST(Sprite, TakesItsMeasuresFromTheIndexAndItsPixelsOnlyWhenDrawn) {
    Stage stage("\n  Tile: {SpriteRenderer: {}}");
    Testing::TempFolder built;
    built.Write("sprites.json", R"({"Tile": {"size": [200, 200], "pixelsPerUnit": 50, "pivot": [0, 50], "scale": 2}})");
    const auto file = built.Write("Sprites/Tile.png", "not read yet");
    AssetDatabase::Current().Mount(built.Path());

    const auto sprite = AssetDatabase::Current().Load<Sprite>("Tile");
    EXPECT_EQ(sprite->Bounds(), (Rect{{0, -3}, {4, 1}}));
    EXPECT_EQ(sprite->DesignSize(), Vector2(100));

    stage.machine.decoders.WritePng(Quarters(), file);
    stage.root->Find("Tile")->Get<SpriteRenderer>().sprite = sprite;
    EXPECT_EQ(stage.Rgb({2.5f, 0.5f}), 0x00ff00u);
}

TEST(Sprite, ManyNewPicturesInOneFrameAreAllDrawnAndADamagedOneIsReported) {
    // Large enough that only some are decoded ahead of their upload; the last cannot be decoded.
    constexpr int side = 800;
    const std::array colors{red, green, blue, white};
    std::string children;
    std::string index = "{";
    for (std::size_t i = 0; i <= colors.size(); ++i) {
        children += fmt::format("\n  Tile{0}: {{SpriteRenderer: {{}}, position: [{1}, 0], scale: [0.05, 0.05, 1]}}", i,
                                float(i) - 2);
        index += fmt::format(R"({}"Tile{}": {{"size": [{}, {}], "pivot": [{}, {}]}})", i ? ", " : "", i, side, side,
                             side / 2, side / 2);
    }
    Stage stage(children);
    Testing::TempFolder built;
    built.Write("sprites.json", index + "}");
    for (std::size_t i = 0; i < colors.size(); ++i)
        stage.machine.decoders.WritePng(Pixels({side, side}, colors[i]),
                                        built.Path() / fmt::format("Sprites/Tile{}.png", i));
    built.Write(fmt::format("Sprites/Tile{}.png", colors.size()), "damaged");
    AssetDatabase::Current().Mount(built.Path());
    for (std::size_t i = 0; i <= colors.size(); ++i)
        stage.root->Find(fmt::format("Tile{}", i))->Get<SpriteRenderer>().sprite =
            AssetDatabase::Current().Load<Sprite>(fmt::format("Tile{}", i));

    const Pixels frame = stage.Capture();
    EXPECT_THAT(stage.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Tile4.png")));
    for (std::size_t i = 0; i <= colors.size(); ++i) {
        const Pixel expected = i < colors.size() ? colors[i] : Pixel{};
        EXPECT_EQ(Stage::RgbAt(frame, Stage::ToScreen({float(i) - 2, 0})),
                  unsigned(expected.r) << 16 | unsigned(expected.g) << 8 | expected.b)
            << i;
    }
}

/// Columns one pixel wide, in two colours, in a file of its own; the stage's tile shows it.
struct ColumnsOnFile {
    explicit ColumnsOnFile(Stage& stage, Pixel odd = white) : stage(stage) {
        built.Write("sprites.json", R"({"Columns": {"size": [256, 256], "pivot": [128, 128]}})");
        Write(odd);
        AssetDatabase::Current().Mount(built.Path());
        sprite = AssetDatabase::Current().Load<Sprite>("Columns");
        stage.root->Find("Tile")->Get<SpriteRenderer>().sprite = sprite;
    }

    static Pixels Picture(Pixel odd) {
        Pixels columns({256, 256});
        for (int row = 0; row < 256; ++row)
            for (int column = 0; column < 256; ++column)
                columns.At(column, row) = column % 2 ? odd : Pixel{0, 0, 0, 255};
        return columns;
    }
    void Write(Pixel odd) { stage.machine.decoders.WritePng(Picture(odd), built.Path() / "Sprites/Columns.png"); }

    Stage& stage;
    Testing::TempFolder built;
    std::shared_ptr<Sprite> sprite;
};

/// The picture above and its twin below, which the two halves of the frame show alike.
constexpr const char* tileAndTwin =
    "\n  Tile: {SpriteRenderer: {}, position: [0, 2.4]}\n  Twin: {SpriteRenderer: {}, position: [0, -2.4]}";

/// How many pixels of the frame's upper half differ from those below them.
int DifferingHalves(const Pixels& frame) {
    const int half = frame.size.y / 2;
    int differing = 0;
    for (int row = 0; row < half; ++row)
        for (int column = 0; column < frame.size.x; ++column)
            differing += frame.At(column, row) != frame.At(column, row + half);
    return differing;
}

TEST(Texture, TexelsAPixelAreTheFewestInAnyDirectionOfAnyQuad) {
    // A picture of 200 x 100 texels, drawn as rectangles centred on (500, 500) and turned.
    struct Case {
        std::vector<std::tuple<Vector2, float>> quads; // size in screen pixels, turn in degrees
        float texels;
    };
    const Case cases[] = {
        {{{{100, 50}, 0}}, 2},
        {{{{100, 50}, 30}}, 2},
        {{{{-100, 50}, 0}}, 2}, // mirrored
        {{{{200, 25}, 0}}, 1},  // stretched across, squeezed upright
        {{{{400, 200}, 0}, {{50, 25}, 0}}, 0.5f},
        {{{{0, 50}, 0}}, std::numeric_limits<float>::infinity()}, // covers no pixel
    };
    for (const auto& [quads, texels] : cases) {
        QuadBatch batch;
        batch.Begin({1000, 1000});
        for (const auto& [size, turn] : quads) {
            const Affine toScreen = Affine::Flatten(glm::translate(Matrix(1), Vector3(500, 500, 0)) *
                                                    glm::rotate(Matrix(1), glm::radians(turn), Vector3(0, 0, 1)));
            batch.Add(nullptr, toScreen, {-size / 2.0f, size / 2.0f}, Color(1, 1, 1, 1));
        }
        // As pixels a texel, which an infinity of texels makes 0.
        EXPECT_NEAR(1 / Texture::TexelsPerPixel({200, 100}, batch.Vertices()), 1 / texels, 1e-5f) << quads.size();
    }
}

/// What the device holds of a picture of 256 x 256 texels from mipmap `first` on.
std::size_t ColumnsBytesFrom(int first) {
    std::size_t bytes = 0;
    for (int side = 256 >> first; side > 0; side /= 2)
        bytes += std::size_t(side) * side * 4;
    return bytes;
}

/// Sizes the columns above and their twin from memory below to `texels` a screen pixel, turned, so that it is not the
/// edges that count.
void SizeColumns(Stage& stage, float texels) {
    for (const char* name : {"Tile", "Twin"}) {
        SceneObject& tile = *stage.root->Find(name);
        tile.localScale = {1 / texels, 1 / texels, 1};
        tile.localRotation = {0, 0, 30};
    }
}

TEST(Texture, APictureFromAFileSendsOnlyTheMipmapsThatItsDrawingReadsAndLooksTheSame) {
    // Above, the picture from the file; below, the same from memory, which keeps every mipmap.
    Stage stage(tileAndTwin, ColumnsOnFile::Picture(white));
    const ColumnsOnFile columns(stage);
    const std::size_t everyMipmap = 256 * 256 * 4 * 4 / 3 + 1;
    // From small to large, so that the device's copy has to grow.
    const std::pair<float, std::size_t> cases[] = {
        {40, everyMipmap / 60}, {12, everyMipmap / 12}, {6, everyMipmap / 4}};
    for (const auto& [texels, mostBytes] : cases) {
        SizeColumns(stage, texels);
        EXPECT_EQ(DifferingHalves(stage.Capture()), 0) << texels;
        EXPECT_LE(columns.sprite->texture->DeviceBytes(), mostBytes) << texels;
        EXPECT_GT(columns.sprite->texture->DeviceBytes(), 0u) << texels;
    }
}

TEST(Texture, APictureKeepingItsSizeIsSentOnlyTheMipmapsThatSamplingReads) {
    // Texels a screen pixel, and the first mipmap sent: sampling reads the larger of the two nearest.
    const std::pair<float, int> cases[] = {{2.2f, 1}, {3, 1}, {4.4f, 2}, {9, 3}, {12, 3}, {40, 5}};
    for (const auto& [texels, first] : cases) {
        Stage stage(tileAndTwin, ColumnsOnFile::Picture(white));
        const ColumnsOnFile columns(stage);
        stage.machine.window.isShown = true;
        SizeColumns(stage, texels);
        stage.Step(3);
        EXPECT_EQ(DifferingHalves(stage.Capture()), 0) << texels;
        EXPECT_EQ(columns.sprite->texture->DeviceBytes(), ColumnsBytesFrom(first)) << texels;
    }
}

TEST(Texture, APictureFromAFileIsDecodedOnlyFromTheMipmapThatItsDrawingSends) {
    Stage stage("\n  Tile: {SpriteRenderer: {}}");
    const ColumnsOnFile columns(stage);
    const auto discarded = std::make_shared<DiscardedTextures>();
    // Texels a screen pixel, and the first mipmap sent.
    const std::pair<float, int> cases[] = {{1.5f, 0}, {2.2f, 1}, {4.4f, 2}, {9, 3}};
    for (const auto& [texels, first] : cases) {
        Texture texture(columns.sprite->texture->Path(), {256, 256});
        QuadBatch batch;
        batch.Begin({1000, 1000});
        batch.Add(nullptr, Affine(), {{0, 0}, Vector2(256 / texels)}, Color(1, 1, 1, 1));
        // What a worker decodes ahead holds until the upload: the mipmaps sent and none larger, besides the strip
        // of the picture's rows that the decoder makes each row of the first from.
        const std::size_t decoder = std::size_t(256) * (1 << first) * sizeof(Pixel);
        const std::size_t decoding = texture.Prefetch(batch.Vertices());
        EXPECT_LE(decoding, decoder + ColumnsBytesFrom(first) + 1) << texels;
        EXPECT_GT(decoding, decoder + ColumnsBytesFrom(first + 1)) << texels;
        texture.Upload(discarded, batch.Vertices());
        EXPECT_EQ(texture.DeviceBytes(), ColumnsBytesFrom(first)) << texels;
    }
    discarded->DestroyAll(CurrentDevice().graphics);
}

TEST(Texture, APictureGrowingOnScreenHasEachMipmapOnTheDeviceBeforeTheFrameThatReadsIt) {
    // Growth a frame, slow and fast, from just above where the next larger mipmap is read down to 2.5 texels a pixel.
    for (const float pace : {1.06f, 1.25f}) {
        Stage stage(tileAndTwin, ColumnsOnFile::Picture(white));
        const ColumnsOnFile columns(stage);
        stage.machine.window.isShown = true;
        float texels = 63;
        SizeColumns(stage, texels);
        stage.Step();
        while (texels > 2.5f) {
            const std::size_t held = columns.sprite->texture->DeviceBytes();
            texels /= pace;
            SizeColumns(stage, texels);
            stage.Step();
            const int read = static_cast<int>(std::floor(std::log2(texels)));
            EXPECT_GE(held, ColumnsBytesFrom(read)) << pace << " " << texels;
        }
        EXPECT_EQ(DifferingHalves(stage.Capture()), 0) << pace;
    }
}

TEST(Texture, PicturesThatGrowOrShrinkAllAtOnceAreReadAFewAtATimeFromTheMipmapThatTheyAreSent) {
    TestApp app;
    app.machine.window.isShown = true;
    const Testing::TempFolder folder;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int index = 0; index < 6; ++index) {
        const auto file = folder.Path() / fmt::format("{}.png", index);
        app.machine.decoders.WritePng(ColumnsOnFile::Picture(white), file);
        pictures.push_back(std::make_shared<Texture>(file, PixelSize(256, 256)));
    }
    // The decoder's own picture and the mipmaps that it reads, which a read from the full size holds both.
    const std::size_t decoder = ColumnsBytesFrom(0) - ColumnsBytesFrom(1);
    const std::size_t readAhead = 2 * (decoder + ColumnsBytesFrom(1));
    ResidentTextures resident(std::make_shared<DiscardedTextures>(), ResidentTextures::defaultBudget, readAhead);
    const auto frame = [&](float texels) {
        QuadBatch batch;
        batch.Begin({1000, 1000});
        batch.Add(nullptr, Affine(), {{0, 0}, Vector2(256 / texels)}, Color(1, 1, 1, 1));
        const int read = static_cast<int>(std::floor(std::log2(texels)));
        // What sampling reads, or one larger while it grows.
        const std::size_t mostRead = decoder + ColumnsBytesFrom(std::max(read - 1, 0)) + 1;
        for (const auto& picture : pictures) {
            resident.Draw(picture, batch.Vertices());
            EXPECT_GE(picture->DeviceBytes(), ColumnsBytesFrom(read)) << texels;
        }
        resident.StartFrame();
        std::size_t reading = 0;
        for (const auto& picture : pictures) {
            EXPECT_LE(picture->ReadingBytes(), mostRead) << texels;
            reading += picture->ReadingBytes();
        }
        // A read may start while less than the budget is read.
        EXPECT_LE(reading, readAhead + decoder + ColumnsBytesFrom(0)) << texels;
        Scheduler::Current().SettleWorkers();
    };
    // All grow from 12 texels a pixel to 2.5, together; then all are drawn at 40 for long enough to shrink, one after
    // the other, in two frames each.
    for (float texels = 12; texels > 2.5f; texels /= 1.06f)
        frame(texels);
    for (std::uint64_t step = 0; step < ResidentTextures::idleFrames + 2 * pictures.size() + 2; ++step)
        frame(40);
    for (const auto& picture : pictures)
        EXPECT_EQ(picture->DeviceBytes(), ColumnsBytesFrom(5));
}

TEST(Texture, EachDrawingKeepsOnTheDeviceWhatSamplingReadsAndReadsAheadWhatGrowthWillRead) {
    using enum Texture::Phase;
    using enum Texture::Plan::Step;
    using Smaller = Texture::Smaller;
    constexpr float unseen = std::numeric_limits<float>::infinity();
    // A picture of 256 texels a side; texels a screen pixel of this drawing, and the fewest of the frame's drawings so
    // far and of the frame before's: 4.4 samples mipmap 2, 9 mipmap 3.
    struct Case {
        Texture::Holding now;
        Texture::Drawing drawing;
        Texture::Plan plan;
    };
    const auto drawn = [](float texels, float fewestBefore = unseen, bool mayRead = true) {
        return Texture::Drawing{
            .frame = 50, .texels = texels, .fewest = texels, .fewestBefore = fewestBefore, .mayRead = mayRead};
    };
    const Case cases[] = {
        // A first copy of what sampling reads, from the read ahead or not, and of all for a drawing that shows nothing.
        {{.phase = NotSent, .mipmaps = 9}, drawn(4.4f), {Send, 2}},
        {{.phase = Reading, .mipmaps = 9, .read = 2}, drawn(4.4f), {Send, 2}},
        {{.phase = NotSent, .mipmaps = 9}, drawn(unseen), {Send, 0}},
        // Pixels made in memory are sent whole, and never again.
        {{.phase = NotSent}, drawn(40), {Send, 0}},
        {{.phase = OnDevice}, drawn(40), {Keep}},
        // Kept at its size, it keeps its copy; drawn larger than it, it is sent at once what sampling reads.
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(4.4f), {Keep}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(2.2f), {Send, 1}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(unseen), {Send, 0}},
        // Growing so that within ten frames it will sample the larger mipmap, that one is read ahead while the copy
        // serves, if the reads under way leave room; growing slower, it is not.
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(4.4f, 4.5f), {ReadFiner, 1}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(4.4f, 4.5f, false), {Keep}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(7.9f, 8), {Keep}},
        {{.phase = NotSent, .mipmaps = 9}, drawn(4.4f, 5), {Send, 1}},
        // The read ahead is waited for, sent when done even if the growth has paused, and dropped if the picture has
        // become smaller meanwhile; one that is not done is waited for only while the copy serves.
        {{.phase = Growing, .mipmaps = 9, .copy = 2, .read = 1}, drawn(4.4f, 4.5f), {Keep}},
        {{.phase = Growing, .mipmaps = 9, .copy = 2, .read = 1, .isReadDone = true}, drawn(4.4f), {Send, 1}},
        {{.phase = Growing, .mipmaps = 9, .copy = 2, .read = 1, .isReadDone = true}, drawn(9), {DropRead}},
        {{.phase = Growing, .mipmaps = 9, .copy = 2, .read = 1}, drawn(1.5f), {Send, 0}},
        // Drawn smaller than its copy, it notes since when and the finest mipmap that it has sampled since.
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2}, drawn(9), {Keep, 0, Smaller{50, 3}}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2, .smaller = Smaller{5, 3}}, drawn(40), {Keep, 0, Smaller{5, 3}}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2, .smaller = Smaller{5, 4}}, drawn(9), {Keep, 0, Smaller{5, 3}}},
        {{.phase = OnDevice, .mipmaps = 9, .copy = 2, .smaller = Smaller{5, 3}}, drawn(4.4f), {Keep}},
        // A read to shrink is sent when done, and dropped once a drawing samples finer than it reads.
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 3, .smaller = Smaller{5, 3}},
         drawn(9),
         {Keep, 0, Smaller{5, 3}}},
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 3, .isReadDone = true, .smaller = Smaller{5, 3}},
         drawn(40),
         {Send, 3, Smaller{5, 3}}},
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 4, .smaller = Smaller{5, 4}},
         drawn(9),
         {DropRead, 0, Smaller{5, 3}}},
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 3, .smaller = Smaller{5, 3}}, drawn(4.4f), {DropRead}},
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 3, .smaller = Smaller{5, 3}}, drawn(2.2f), {Send, 1}},
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 3, .smaller = Smaller{5, 3}},
         drawn(4.4f, 4.5f),
         {ReadFiner, 1}},
        {{.phase = Shrinking, .mipmaps = 9, .copy = 2, .read = 3, .smaller = Smaller{5, 3}},
         drawn(4.4f, 4.5f, false),
         {DropRead}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [now, drawing, plan] = cases[index];
        const Texture::Plan planned = Texture::PlanDrawing(now, drawing);
        EXPECT_EQ(planned.step, plan.step) << index;
        EXPECT_EQ(planned.level, plan.level) << index;
        EXPECT_EQ(planned.smaller, plan.smaller) << index;
    }
}

/// Tells the pictures read, by file name, and reads them as the machine's decoders do.
class CountedDecoders final : public Decoders {
public:
    explicit CountedDecoders(const Decoders& decoders) : decoders(decoders) {}

    std::vector<std::string> Read() {
        const std::scoped_lock lock(mutex);
        return read;
    }

    Pixels DecodePicture(std::string_view bytes, int halvings) const override {
        return decoders.DecodePicture(bytes, halvings);
    }
    Pixels ReadPicture(const std::filesystem::path& file, int halvings) const override {
        {
            const std::scoped_lock lock(mutex);
            read.push_back(file.filename().string());
        }
        return decoders.ReadPicture(file, halvings);
    }
    void WritePng(const Pixels& pixels, const std::filesystem::path& file) const override {
        decoders.WritePng(pixels, file);
    }
    std::unique_ptr<Typeface> OpenTypeface(const std::filesystem::path& file) const override {
        return decoders.OpenTypeface(file);
    }

private:
    const Decoders& decoders;
    mutable std::mutex mutex;
    mutable std::vector<std::string> read;
};

TEST(Texture, AReadThatHasNotBegunWhenItsPictureIsDestroyedIsNotMade) {
    const Testing::TempFolder folder;
    Platform::Headless machine(folder.Path() / "data");
    CountedDecoders decoders(machine.decoders);
    const Device device = machine.GetDevice();
    const App app(
        {device.window, device.graphics, decoders, device.audio, device.preferences, device.http, device.system}, {});
    for (const char* name : {"gone.png", "kept.png"})
        decoders.WritePng(ColumnsOnFile::Picture(white), folder.Path() / name);
    // More jobs than workers wait for the gate, so that neither read begins before the first picture is gone.
    std::latch gate(1);
    for (int job = 0; job < 64; ++job)
        Scheduler::Current().Submit([&gate] { gate.wait(); }, [](const std::exception_ptr&) {});
    auto gone = std::make_unique<Texture>(folder.Path() / "gone.png", PixelSize(256, 256));
    Texture kept(folder.Path() / "kept.png", PixelSize(256, 256));
    EXPECT_GT(gone->Prefetch(), 0u);
    EXPECT_GT(kept.Prefetch(), 0u);
    gone.reset();
    gate.count_down();
    Scheduler::Current().SettleWorkers();
    EXPECT_THAT(decoders.Read(), testing::ElementsAre("kept.png"));
}

TEST(Texture, APictureNotDrawnForAWhileGivesBackItsDeviceCopyAndIsReadAgainWhenDrawn) {
    const std::pair<std::uint64_t, unsigned> cases[] = {{ResidentTextures::idleFrames / 2, 0xffffff},
                                                        {ResidentTextures::idleFrames + 1, 0x00ff00}};
    for (const auto& [hiddenFrames, expected] : cases) {
        Stage stage("\n  Tile: {SpriteRenderer: {}, scale: [4, 4, 1]}");
        ColumnsOnFile columns(stage);
        stage.machine.window.isShown = true;
        stage.Step();
        EXPECT_GT(columns.sprite->texture->DeviceBytes(), 0u);

        stage.root->Find("Tile")->SetActive(false);
        stage.Step(int(hiddenFrames));
        EXPECT_EQ(columns.sprite->texture->DeviceBytes() > 0, expected == 0xffffff) << hiddenFrames;
        // Only a picture that was read again shows what the file holds now.
        columns.Write(green);
        stage.root->Find("Tile")->SetActive(true);
        EXPECT_EQ(stage.Rgb({0.01f, 0}) | stage.Rgb({-0.03f, 0}), expected) << hiddenFrames;
    }
}

TEST(Texture, OverItsBudgetNowOrWithANewCopyTheDeviceGivesBackThePicturesLongestUnusedOnceTheyHaveRestedBriefly) {
    TestApp app;
    app.machine.window.isShown = true;
    const Testing::TempFolder folder;
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const char* name : {"old.png", "older.png", "drawn.png", "new.png"}) {
        app.machine.decoders.WritePng(ColumnsOnFile::Picture(white), folder.Path() / name);
        pictures.push_back(std::make_shared<Texture>(folder.Path() / name, PixelSize(256, 256)));
    }
    const std::size_t picture = 256 * 256 * 4 * 4 / 3 + 1;
    // The budget, the frames for which the first two rest while the third is drawn, and whether the frame after
    // draws a new one too before the next begins: which stay on the device.
    const std::tuple<std::size_t, std::uint64_t, bool, std::vector<bool>> cases[] = {
        {picture * 5 / 2, ResidentTextures::briefIdleFrames + 2, false, {true, false, true, false}},
        {picture * 3 / 2, ResidentTextures::briefIdleFrames + 2, false, {false, false, true, false}},
        {picture * 5 / 2, ResidentTextures::briefIdleFrames - 2, false, {true, true, true, false}},
        {picture * 4, ResidentTextures::briefIdleFrames + 2, false, {true, true, true, false}},
        {picture * 7 / 2, ResidentTextures::briefIdleFrames + 2, true, {true, false, true, true}},
        {picture * 5 / 2, ResidentTextures::briefIdleFrames + 2, true, {false, false, true, true}},
        {picture * 5 / 2, ResidentTextures::briefIdleFrames - 4, true, {true, true, true, true}},
        {picture * 4, ResidentTextures::briefIdleFrames + 2, true, {true, true, true, true}},
    };
    for (const auto& [budget, rest, isNewDrawn, kept] : cases) {
        ResidentTextures resident(std::make_shared<DiscardedTextures>(), budget);
        for (const int first : {1, 0}) {
            resident.Draw(pictures[first], {});
            resident.StartFrame();
        }
        for (std::uint64_t frame = 0; frame < rest; ++frame) {
            resident.Draw(pictures[2], {});
            resident.StartFrame();
        }
        if (isNewDrawn) {
            resident.Draw(pictures[2], {});
            resident.Draw(pictures[3], {});
        }
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            EXPECT_EQ(pictures[index]->DeviceBytes() > 0, kept[index])
                << budget << " " << rest << " " << isNewDrawn << " " << index;
            pictures[index]->Release();
            pictures[index]->lastDrawn = 0;
        }
    }
}

TEST(Texture, APictureDrawnOnlySmallerForAWhileGivesBackItsFinerMipmapsAndLooksTheSame) {
    // Large, then small for a while: throughout, or but for one frame in the middle.
    for (const bool isLargeMeanwhile : {false, true}) {
        Stage stage(tileAndTwin, ColumnsOnFile::Picture(white));
        const ColumnsOnFile columns(stage);
        stage.machine.window.isShown = true;
        const auto scale = [&](float factor) {
            for (const char* name : {"Tile", "Twin"})
                stage.root->Find(name)->localScale = {factor, factor, 1};
        };
        scale(1 / 6.0f);
        stage.Step();
        const std::size_t large = columns.sprite->texture->DeviceBytes();
        scale(1 / 40.0f);
        stage.Step(int(ResidentTextures::idleFrames / 2));
        if (isLargeMeanwhile) {
            scale(1 / 6.0f);
            stage.Step();
            scale(1 / 40.0f);
        }
        stage.Step(int(ResidentTextures::idleFrames / 2) + 10);
        EXPECT_EQ(DifferingHalves(stage.Capture()), 0) << isLargeMeanwhile;
        EXPECT_EQ(columns.sprite->texture->DeviceBytes() < large / 4, !isLargeMeanwhile) << isLargeMeanwhile;
        EXPECT_GT(columns.sprite->texture->DeviceBytes(), 0u) << isLargeMeanwhile;
    }
}

TEST(Texture, AWhitePictureKeptAsCoverageDrawsAsInColourInAQuarterOfTheMemory) {
    // Above, kept as coverage; below, in colour. Both tinted, and patched in an odd width.
    Stage stage("\n  Tile: {SpriteRenderer: {color: '#ff8040'}, position: [0, 2.4]}"
                "\n  Twin: {SpriteRenderer: {color: '#ff8040'}, position: [0, -2.4]}");
    Pixels picture({200, 200});
    for (int row = 0; row < 200; ++row)
        for (int column = 0; column < 200; ++column) {
            const auto alpha = static_cast<std::uint8_t>(row + column);
            picture.At(column, row) = {alpha, alpha, alpha, alpha};
        }
    const std::pair<const char*, TextureFormat> tiles[] = {{"Tile", TextureFormat::Coverage},
                                                           {"Twin", TextureFormat::Colour}};
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& [name, format] : tiles) {
        textures.push_back(std::make_shared<Texture>(picture, Texture::Mipmaps::None, format));
        stage.root->Find(name)->Get<SpriteRenderer>().sprite = std::make_shared<Sprite>(textures.back());
    }
    EXPECT_EQ(DifferingHalves(stage.Capture()), 0);
    for (const auto& texture : textures)
        texture->Patch({20, 41}, Pixels({37, 23}, {200, 200, 200, 200}));
    EXPECT_EQ(DifferingHalves(stage.Capture()), 0);
    EXPECT_EQ(textures[0]->DeviceBytes() * 4, textures[1]->DeviceBytes());
}

TEST(Sprite, AShrunkPictureIsSampledFromItsMipmaps) {
    // Columns one pixel wide, drawn a twelfth as wide: without mipmaps each screen pixel would pick a column or two.
    Pixels columns({240, 240});
    for (int row = 0; row < 240; ++row)
        for (int column = 0; column < 240; ++column)
            columns.At(column, row) = column % 2 ? white : Pixel{0, 0, 0, 255};
    Stage stage("\n  Tile: {SpriteRenderer: {}, scale: [0.0833333, 0.0833333, 1]}", std::move(columns));
    const Pixels frame = stage.Capture();
    for (float x = -0.08f; x <= 0.08f; x += 0.01f) {
        const unsigned grey = Stage::RgbAt(frame, Stage::ToScreen({x, 0})) & 0xff;
        EXPECT_NEAR(grey, 128, 24) << x;
    }
}

TEST(Label, SitsOnItsBaselineAtEverySizeWithItsOutlineAround) {
    Stage stage("\n  Text: {Label: {text: H, color: '#ffffff', alignment: TopLeft, pivot: [0, 1], size: [9, 9]}, "
                "position: [-2, 4]}");
    auto& label = stage.root->Find("Text")->Get<Label>();
    for (const float em : {0.2f, 0.9f, 3.0f}) {
        label.fontSize = em;
        label.outlineWidth = 0;
        const Rect plain = stage.Ink();
        EXPECT_NEAR(plain.min.y, 880 - Font::Default()->Ascent() * em * 100, 2) << em;
        EXPECT_NEAR(plain.Size().y, em * 70, 3) << em;

        label.outlineWidth = 0.1f;
        const Rect outlined = stage.Ink();
        EXPECT_LT(glm::distance(outlined.Center(), plain.Center()), 1.5f) << em;
        EXPECT_NEAR(outlined.Size().x - plain.Size().x, em * 20, 3) << em;
    }
}

TEST(Label, IsDrawnInItsColourFromAnAtlasOfOneChannel) {
    Stage stage("\n  Text: {Label: {text: '<color=#ff8000>H', fontSize: 3, size: [9, 9]}}");
    const Pixels frame = stage.Capture();
    // Fully covered, it is the label's colour; at its edges, that colour fading to black.
    EXPECT_TRUE(std::ranges::any_of(frame.data, [](Pixel pixel) { return pixel.r == 255 && pixel.g == 128; }));
    EXPECT_TRUE(
        std::ranges::all_of(frame.data, [](Pixel pixel) { return pixel.b == 0 && pixel.g <= pixel.r / 2 + 1; }));
    const std::shared_ptr<Texture> page = Font::Default()->GlyphFor('H', 300).page;
    EXPECT_EQ(page->DeviceBytes(), std::size_t(page->Size().x) * page->Size().y);
}

TEST(Label, KeepsDrawingWhenItsAtlasStartsOver) {
    Stage stage("\n  Text: {Label: {text: '<color=#00ff00>I', fontSize: 3, size: [9, 9]}}");
    const Rect before = stage.Ink();
    const std::weak_ptr firstPage = Font::Default()->GlyphFor('I', 300).page;
    for (char32_t code = '!'; !firstPage.expired() && code < 0x17f; ++code)
        Font::Default()->GlyphFor(code, 320, 0.3f);
    EXPECT_TRUE(firstPage.expired());
    EXPECT_EQ(stage.Ink(), before);
    EXPECT_EQ(TestApp::RgbAt(stage.Capture(), before.Center()), 0x00ff00u);
}

} // namespace
} // namespace Engine
