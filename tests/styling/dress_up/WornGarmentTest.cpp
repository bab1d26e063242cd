/*
 * Checks which garment a press reaches where several pictures lie over one another on a doll. The
 * expected answer is worked out apart from the game: the picture files are decoded, a search finds
 * a point that is covered by exactly the wanted layers, and a tap there must act on the topmost.
 * The places are thus found from the art and not written down, so they follow it when it is
 * redrawn.
 */
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/BookData.h"
#include "game/states/BoyStates.h"
#include "styling/StylingApp.h"

namespace Quillaro {
namespace {

constexpr const char* cape = "BoyJacket_Cape";
constexpr const char* shirt = "BoyShirt_Breton";
constexpr const char* longHair = "Hair_ChestnutWaves";

/// A doll in her dress-up, which tells where pictures are drawn.
struct DressUpApp : StylingApp {
    using StylingApp::StylingApp;

    /// Whether the picture of `layer` covers a point of the world, as its file has it.
    bool IsDrawnAt(const SpriteRenderer& layer, Vector2 point) {
        // The first question about a layer adds an empty entry and fills it from the file; later
        // ones reuse it, as a search asks thousands of times. Entries are kept by the layer's
        // address and not renewed, so a layer must keep its sprite while a test asks about it.
        auto [known, isNew] = pictures.try_emplace(&layer);
        if (isNew)
            known->second = CurrentDevice().decoders.ReadPicture(layer.sprite->texture->Path());
        const Pixels& picture = known->second;
        const Rect bounds = layer.LocalBounds();
        // The inverse of the world matrix brings the point into the layer's own space, whatever
        // its place, turn or scale, and the bounds then make it a share from 0 to 1 on each axis.
        const Vector2 share =
            (Affine::Flatten(layer.Object().WorldMatrix()).Inverse().value()(point) - bounds.min) / bounds.Size();
        if (share.x < 0 || share.y < 0 || share.x >= 1 || share.y >= 1)
            return false;
        // World y grows upwards while picture rows count from the top, hence the 1 - share.y: at a
        // share of 0.75, a picture 100 rows high is read at row 25. Faint pixels, with an alpha
        // below 128, count as not drawn.
        return picture.At(int(share.x * picture.size.x), int((1 - share.y) * picture.size.y)).a >= 128;
    }
    bool IsAnyDrawnAt(const SceneObject& garment, Vector2 point) {
        return std::ranges::any_of(garment.GetAllInChildren<SpriteRenderer>(),
                                   [&](const Ref<SpriteRenderer>& layer) { return IsDrawnAt(*layer, point); });
    }
    /// A point of `area` where `wanted` holds, also a little way round it.
    Vector2 FindPoint(const Rect& area, const std::function<bool(Vector2)>& wanted) {
        // Tries a grid of 47 by 47 inner points, row by row, and takes the first that fits. The
        // four neighbours at the margin must fit too, so that rounding to screen pixels cannot
        // move the tap over the edge of a picture.
        constexpr int across = 48;
        constexpr float margin = 0.06f;
        for (int row = 1; row < across; ++row) {
            for (int column = 1; column < across; ++column) {
                const Vector2 point = area.min + area.Size() * Vector2(column, row) / float(across);
                const bool isClear = std::ranges::all_of(std::array{Vector2(0), Vector2(margin, 0), Vector2(-margin, 0),
                                                                    Vector2(0, margin), Vector2(0, -margin)},
                                                         [&](Vector2 step) { return wanted(point + step); });
                if (isClear)
                    return point;
            }
        }
        throw std::runtime_error("No such point");
    }

    std::map<const SpriteRenderer*, Pixels> pictures;
};

/// The boy in his dress-up, with a book of the test's own.
struct BoyApp : DressUpApp {
    BoyApp()
        : DressUpApp(
              {.files = {{"Boy_DressUp.txt",
                          Json::Serialize(BookPages{{1, {{cape, "-1.35|1.8|0"}, {shirt, "1.35|1.8|0"}}}, {2, {}}})}}}) {
        // Emptied before the boy's book is opened, so that the list is already clear when his
        // garments are laid out.
        Get<UserData>().ItemAds.clear();
        Fire(ChangeGameStateSignal{typeid(GamePlayState)});
        RunFor(6);
        Fire(ChangeGameStateSignal{typeid(DressUpBoyState)});
        RunFor(2);
    }

    // Taps the middle of the garment's collider and then the doll's bone for its type, with the
    // waits that the hand needs. A failed assertion leaves only this helper and the calling test
    // goes on, so the first failure in the output is the one to read.
    void WearOnBoy(std::string_view name) {
        const Ref<ItemDragController> item = Item(name);
        Tap(ToScreen(item->Object().Get<BoxCollider2D>().Bounds().Center()));
        RunFor(1.1);
        Tap(ToScreen(*Get<GameData>().BoyDollObj->Find("Bones/" + TextOf(item->GetItemType()))));
        RunFor(1.6);
        ASSERT_EQ(Worn(item->GetItemType()), name);
    }
    LookSlot Worn(ItemType type) { return Get<ItemService>().GetData(DollType::Boy, type, 1); }
};

TEST(WornGarment, APressGoesToTheGarmentDrawnOnTopThere) {
    BoyApp app;
    app.WearOnBoy(shirt);
    app.WearOnBoy(cape);
    const SceneObject& worn = app.Item(cape)->Object();
    const SpriteRenderer& mantle = worn.Get<SpriteRenderer>();
    const SpriteRenderer& cloth = worn.Find("Back")->Get<SpriteRenderer>();
    const SpriteRenderer& body = app.Get<GameData>().BoyDollObj->Find("Body")->Get<SpriteRenderer>();
    const SceneObject& under = app.Item(shirt)->Object();

    // Beside his legs, where only its cloth is drawn.
    const Vector2 hem = app.FindPoint(cloth.Bounds(), [&](Vector2 point) {
        return app.IsDrawnAt(cloth, point) && !app.IsDrawnAt(body, point) && !app.IsAnyDrawnAt(under, point) &&
               point.y < body.Bounds().Center().y;
    });
    app.Tap(app.ToScreen(hem));
    EXPECT_EQ(app.Worn(ItemType::Jacket), "") << "a press on the cape's cloth";
    EXPECT_EQ(app.Worn(ItemType::Shirt), shirt);

    // The tap before took the cape off, so it is put back on to have the cloth behind the shirt
    // again.
    app.WearOnBoy(cape);
    // The shirt is drawn over the cloth, which hangs behind him.
    const Vector2 onShirt = app.FindPoint(cloth.Bounds(), [&](Vector2 point) {
        return app.IsDrawnAt(cloth, point) && app.IsDrawnAt(under.Get<SpriteRenderer>(), point) &&
               !app.IsDrawnAt(mantle, point);
    });
    app.Tap(app.ToScreen(onShirt));
    EXPECT_EQ(app.Worn(ItemType::Shirt), "") << "a press on the shirt over the cape's cloth";
    EXPECT_EQ(app.Worn(ItemType::Jacket), cape);

    // The shirt is gone by now, so the mantle is the last garment left to press.
    const Vector2 onMantle =
        app.FindPoint(mantle.Bounds(), [&](Vector2 point) { return app.IsDrawnAt(mantle, point); });
    app.Tap(app.ToScreen(onMantle));
    EXPECT_EQ(app.Worn(ItemType::Jacket), "") << "a press on the mantle";
}

// Her body is drawn over the back of her hair, so a press there is on her, which is no garment: it begins a swipe.
TEST(WornGarment, ThePicturesOfTheDollCoverTheGarmentsBehindThem) {
    DressUpApp app;
    app.Wear(longHair);
    ASSERT_EQ(app.Stored(ItemType::Hair), longHair);
    const SceneObject& hair = app.Item(longHair)->Object();
    const SpriteRenderer& back = hair.Find("Back")->Get<SpriteRenderer>();
    const SpriteRenderer& body = app.Get<GameData>().GirlDollObj->Find("Body")->Get<SpriteRenderer>();
    const auto isOnlyBack = [&](Vector2 point) {
        return app.IsDrawnAt(back, point) && !app.IsDrawnAt(hair.Get<SpriteRenderer>(), point);
    };

    // Here the body lies over the back of the hair and the front of the hair does not reach, so
    // the topmost picture belongs to no garment. The tap must leave the hair on.
    const Vector2 arm =
        app.FindPoint(back.Bounds(), [&](Vector2 point) { return isOnlyBack(point) && app.IsDrawnAt(body, point); });
    app.Tap(app.ToScreen(arm));
    app.RunFor(1);
    ASSERT_EQ(app.Stored(ItemType::Hair), longHair) << "a press on her arm over the back of her hair";

    const int page = app.Level().BookDressUpIndex;
    // The same point begins a drag of 220 pixels to the left. It must turn the book one spread
    // forward, which shows that a press on her body is passed on as a swipe and not swallowed.
    app.Drag(app.ToScreen(arm), app.ToScreen(arm) - Vector2(220, 0));
    app.RunFor(1.2);
    EXPECT_EQ(app.Level().BookDressUpIndex, page + 1) << "a swipe that begins on her arm";
    EXPECT_EQ(app.Stored(ItemType::Hair), longHair);

    // Beside her, where nothing of her is drawn over it, the back of her hair is pressed as before.
    const Vector2 beside =
        app.FindPoint(back.Bounds(), [&](Vector2 point) { return isOnlyBack(point) && !app.IsDrawnAt(body, point); });
    app.Tap(app.ToScreen(beside));
    EXPECT_EQ(app.Stored(ItemType::Hair), "") << "a press on the back of her hair beside her";
}

} // namespace
} // namespace Quillaro
