/*
 * Plays touches on a running game and checks what they turn into: swipe signals, a turned page or
 * a worn item. The swipe tests listen on the signal bus, so they judge what the input reports and
 * not only what the page does with it. The waits between gestures let a page turn or an animation
 * end before the next touch.
 */
#include "game/states/OpeningStates.h"
#include "styling/StylingApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;

TEST(PlayerInput, ASwipeIsFiftyPixelsThatBeganOnNothing) {
    StylingApp app;
    Scope listening;
    std::vector<SwipeOrient> swipes;
    app.Get<SignalBus>().Subscribe<PlayerSwipeOrientSignal>(
        listening, [&](const PlayerSwipeOrientSignal& swipe) { swipes.push_back(swipe.SwipeOrient); });

    // 49 pixels fall one short and 50 just suffice, so of the first two only the second is
    // recorded, as Right. The drag from 360 to 100 gives the Left.
    app.Swipe(49);
    app.Swipe(50);
    app.Swipe(-200); // The page is still turning.
    app.RunFor(1.2);
    app.Drag({360, 12}, {360, 100});
    app.RunFor(1.2);
    EXPECT_THAT(swipes, ElementsAre(SwipeOrient::Right, SwipeOrient::Left));

    swipes.clear();
    app.Click(app.WaitForScreen<DressUpScreenPresenter>().BtnSetting);
    app.RunFor(1);
    // 200 pixels are four times the threshold, so only the place where it began can keep this from
    // being a swipe.
    app.Swipe(200);
    app.RunFor(1);
    app.Drag(app.ToScreen(*app.Level().ListLeft.at(0)), {700, 12});
    EXPECT_THAT(swipes, ElementsAre());
}

/// The release that ends a carry is no swipe, and it leaves nothing behind: the first swipe after any gesture turns
/// the page.
TEST(PlayerInput, TheFirstSwipeAfterAnyGestureTurnsThePage) {
    const auto garment = [](StylingApp& app) { return app.Level().ListRight.at(0)->name; };
    const std::vector<std::pair<const char*, std::function<void(StylingApp&)>>> gestures{
        {"none, with the hint on a garment showing", [](StylingApp&) {}},
        {"a garment worn by a tap on the doll, with the hint to swipe showing",
         [&](StylingApp& app) { app.Wear(garment(app)); }},
        {"a garment carried onto the doll from an empty spot",
         [&](StylingApp& app) {
             // The picked item must be in `ItemModel` by now, or `value()` throws. Its type names
             // the bone to drop it on.
             app.Pick(garment(app));
             const std::string bone = "Bones/" + TextOf(app.Level().ItemModel.value().ItemType);
             app.Drag({360, 12}, app.ToScreen(*app.Get<GameData>().GirlDollObj->Find(bone)), 30);
             app.RunFor(1.6);
         }},
    };
    for (const auto& [gesture, make] : gestures) {
        SCOPED_TRACE(gesture);
        StylingApp app;
        Scope listening;
        int swipes = 0;
        app.Get<SignalBus>().Subscribe<PlayerSwipeOrientSignal>(listening, [&] { ++swipes; });
        make(app);
        // With nothing in the hand and no swipe counted yet, the single swipe expected below can
        // only come from the -200.
        ASSERT_FALSE(app.Level().ItemModel);
        EXPECT_EQ(swipes, 0);
        app.Swipe(-200);
        app.RunFor(1.2);
        EXPECT_EQ(swipes, 1);
        EXPECT_EQ(app.Level().BookDressUpIndex, 2);
    }
}

TEST(DressUpItemController, IsWornOnlyOnAColliderTaggedWithItsType) {
    Testing::GameApp app({.files = {{"OldRoom.yaml", R"(
children:
  Hat: {position: [0, -3], BoxCollider2D: , DressUpItemController: {itemType: Hair, itemName: Hat}}
  Head: {position: [2, 0], tag: Hair, BoxCollider2D: }
  Feet: {position: [-2, 0], tag: Shoes, BoxCollider2D: }
)"}}});
    app.WaitForState<FirstTimeOpenGameState>();
    app.RunFor(1);
    app.Await(app.Get<ScreenHandler>().CloseAllScreen());
    const Ref<SceneObject> hat = app.Instantiate("OldRoom")->Find("Hat");
    // The item is of type Hair. At x = -1 it is dropped 1 unit from Feet and 3 from Head, so it
    // stays; at x = 1 it is the other way round, and it is worn and hidden.
    app.Drag(app.ToScreen(*hat), app.ToScreen(Vector2(-1, 0)));
    EXPECT_TRUE(hat->IsActiveSelf());
    app.Drag(app.ToScreen(*hat), app.ToScreen(Vector2(1, 0)));
    EXPECT_FALSE(hat->IsActiveSelf());
}

} // namespace
} // namespace Quillaro
