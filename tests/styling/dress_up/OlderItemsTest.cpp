/*
 * Covers the older drag item, which tells of a drop by a signal, and the installer that declares
 * the decoration signal. The first test builds a small room from its own YAML text and drags the
 * hat in it, first to an empty place and then onto the head.
 */
#include "styling/decoration/Decoration.h"
#include "styling/dress_up/DressUpItemController.h"

#include <gmock/gmock.h>

#include "game/screens/ChoiceScreens.h"
#include "game/states/OpeningStates.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

TEST(DressUpItemController, KeepsItsGripWhileDraggedAndTellsWhatWasWornWithoutAnObject) {
    Testing::GameApp app({.files = {{"OldRoom.yaml", R"(
children:
  Hat: {position: [0, -3], BoxCollider2D: {size: [2, 2]}, DressUpItemController: {itemType: Hair, itemName: Hat}}
  Head: {position: [4, -3], tag: Hair, BoxCollider2D: }
)"}}});
    app.WaitForState<FirstTimeOpenGameState>();
    app.RunFor(1);
    // The screens are closed first so that nothing of the interface lies over the room and takes
    // the drags.
    app.Await(app.Get<ScreenHandler>().CloseAllScreen());
    Scope listening;
    std::vector<DressUpSignal> worn;
    app.Get<SignalBus>().Subscribe<DressUpSignal>(listening,
                                                  [&](const DressUpSignal& signal) { worn.push_back(signal); });
    const Ref<SceneObject> hat = app.Instantiate("OldRoom")->Find("Hat");

    // Taken by its corner, it moves with the pointer and does not jump under it.
    const Vector2 corner = app.ToScreen(Vector2(0.8f, -2.2f));
    // The difference of two screen points turns a step of one world unit into pixels. The hat's
    // box reaches from -1 to 1 and from -4 to -2, so the corner is inside it; if the hat jumped
    // under the pointer, its middle would end at (-0.2, -2.2) and not at (-1, -3).
    app.Drag(corner, corner + app.ToScreen(Vector2(-1, 0)) - app.ToScreen(Vector2(0)));
    EXPECT_NEAR(hat->Position().x, -1, 0.05f);
    EXPECT_NEAR(hat->Position().y, -3, 0.05f);
    EXPECT_TRUE(hat->IsActiveSelf());
    EXPECT_TRUE(worn.empty());
    EXPECT_TRUE(hat->Get<Collider2D>().IsEnabled());

    app.Drag(app.ToScreen(*hat), app.ToScreen(Vector2(4, -3)));
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].ItemType, ItemType::Hair);
    EXPECT_EQ(worn[0].ItemName, "Hat");
    EXPECT_EQ(app.log.Count("HIT HIT HIT"), 1);
    EXPECT_FALSE(hat->IsActiveSelf());
    EXPECT_TRUE(hat->Get<Collider2D>().IsEnabled());
}

TEST(DecorationInstaller, DeclaresTheRoomSignalThatNothingElseDoes) {
    Testing::GameApp app;
    SignalBus& bus = app.Get<SignalBus>();
    // Firing a signal that has not been declared throws, so this must come before the installer
    // runs; the same call passes afterwards.
    EXPECT_THROW(bus.Fire(DecorationRoomSignal{3}), std::logic_error);

    DecorationInstaller::InstallBindings(SceneLoader::Current().CurrentContainer());
    Scope listening;
    int level = 0;
    bus.Subscribe<DecorationRoomSignal>(listening, [&](const DecorationRoomSignal& room) { level = room.Level; });
    bus.Fire(DecorationRoomSignal{3});
    EXPECT_EQ(level, 3);

    EXPECT_EQ(static_cast<int>(DecorationType::Kitchen), 19);
    EXPECT_EQ(static_cast<int>(DecorationType::Sofa), 20);
}

} // namespace
} // namespace Quillaro
