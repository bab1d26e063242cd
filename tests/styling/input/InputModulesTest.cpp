/*
 * Checks how touches become drags, drops and button taps. Small components put in the scene write
 * each call they get into one shared list, and the tests compare that list, so the order of the
 * calls is checked as well as their number. The list outlives a test, so the fixture empties it
 * before each one.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider2D.h"
#include "game/screens/ChoiceScreens.h"
#include "game/services/ScreenHandler.h"
#include "styling/input/PlayerInputSystem.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the touch path has called, in order.
std::vector<std::string> calls;

// A draggable that notes each step except OnDrag, whose number of calls would depend on how many
// moves a drag is made of.
struct Tool final : Component, IDrag {
    ItemType GetItemType() const override { return ItemType::Blush; }
    void OnBeginDrag(Vector2) override { calls.emplace_back("begin"); }
    void OnDrag(Vector2) override {}
    void OnEndDrag(Vector2) override { calls.emplace_back("end drag"); }
    void DragSucceed() override { calls.emplace_back("succeed"); }
    void DragFailed() override { calls.emplace_back("failed"); }
    void OnEnd() override { calls.emplace_back("end"); }

    DESCRIBE(Tool, (Component))
};

// The type can be set, so that one test can have a zone that suits the tool and one that does not.
struct Zone final : Component, IDrop {
    ItemType GetItemType() const override { return type; }
    void OnDropSucceed(Vector2) override { calls.push_back("dropped on " + TextOf(type)); }

    ItemType type = ItemType::Blush;

    DESCRIBE(Zone, (Component))
};

struct Badge final : Component, IPointerAsButton {
    void OnPointerAsButton(Vector2) override { calls.emplace_back("badge"); }

    DESCRIBE(Badge, (Component))
};

struct InputModulesTest : testing::Test {
    // The order matters: the opening screen has to be there before it can be closed, input is
    // switched on once nothing covers the scene, and the list is emptied last, so that calls made
    // until then do not count.
    InputModulesTest() {
        game.WaitForScreen<ChooseDiaryScreenPresenter>();
        game.Await(game.Get<ScreenHandler>().CloseAllScreen());
        game.Get<IPlayerInputSystem>().SetActiveSystem(true);
        calls.clear();
    }

    template <class T>
    static SceneObject& Place(Vector2 position) {
        SceneObject& object = World::Current().Create("Touchable");
        object.localPosition = {position, 0};
        object.Add<BoxCollider2D>();
        object.Add<T>();
        return object;
    }

    Testing::GameApp game;
    Vector2 nowhere = game.ToScreen(Vector2(0, 3));
};

TEST_F(InputModulesTest, ADropCountsOnlyOnAZoneOfTheToolsType) {
    // The tool ignores OnDrag and so stays where it is, and this one point can begin every drag
    // below.
    const Vector2 tool = game.ToScreen(Place<Tool>({-3, 0}));
    const Vector2 blush = game.ToScreen(Place<Zone>({3, 0}));
    SceneObject& lips = Place<Zone>({3, -3});
    lips.Get<Zone>().type = ItemType::Lipstick;

    game.Drag(tool, blush);
    EXPECT_THAT(calls, ElementsAre("begin", "end drag", "dropped on Blush", "succeed", "end"));
    calls.clear();
    game.Drag(tool, game.ToScreen(lips));
    // A zone of another type is neither success nor failure: "failed" comes only when nothing at
    // all is under the drop, as in the next drag. "end" closes all three.
    EXPECT_THAT(calls, ElementsAre("begin", "end drag", "end"));
    calls.clear();
    game.Drag(tool, nowhere);
    EXPECT_THAT(calls, ElementsAre("begin", "end drag", "failed", "end"));
    calls.clear();

    game.Get<IPlayerInputSystem>().SetActiveSystem(false);
    game.Drag(tool, blush);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(InputModulesTest, ATapButtonFiresWhenATouchEndsOnIt) {
    const Vector2 badge = game.ToScreen(Place<Badge>({-3, 0}));
    game.Tap(badge);
    EXPECT_THAT(calls, ElementsAre("badge"));
    calls.clear();

    // A touch that leaves the badge keeps it in mind, and so does one that begins on nothing.
    game.Drag(badge, nowhere);
    // The tap on nothing neither fires the badge nor makes the input forget it.
    game.Tap(nowhere);
    EXPECT_THAT(calls, IsEmpty());
    game.Drag(nowhere, badge);
    EXPECT_THAT(calls, ElementsAre("badge"));
    calls.clear();
    // The same drag as before, but the badge was let go when it fired and no touch has begun on it
    // since, so nothing happens.
    game.Drag(nowhere, badge);
    EXPECT_THAT(calls, IsEmpty());
}

} // namespace
} // namespace Quillaro
