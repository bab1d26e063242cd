/*
 * Checks the life of the tutorial hand: spawning, replacing, pulsing, and vanishing with the
 * object it points at or when another hint takes over. The hand loads over time, so calls made in
 * a row without running the game meet a hint that does not exist yet.
 */
#include "game/services/TutorialManager.h"

#include <gmock/gmock.h>

#include "game/GameSignals.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

struct TutorialManagerTest : testing::Test {
    // Looks at direct children only. By default it searches the scene's root, where hands without
    // a target object are placed.
    static std::vector<Ref<SceneObject>> HandsUnder(const SceneObject& parent = World::Current().ActiveScene().Root()) {
        std::vector<Ref<SceneObject>> hands = parent.ChildRefs();
        std::erase_if(hands, [](const Ref<SceneObject>& object) { return object->name != "HandTutorial"; });
        return hands;
    }

    // The app must stay declared before the reference, which is initialised from it.
    Testing::GameApp game;
    TutorialManager& tutorial = game.Get<TutorialManager>();
};

TEST_F(TutorialManagerTest, AHintThatIsStillLoadingIsCancelledOrReplaced) {
    // Three calls before anything has loaded. Neither hand may turn up later.
    tutorial.SpawnAndScale(Vector3(1), 1);
    tutorial.SpawnAndScale(Vector3(2), 1);
    tutorial.Destroy();
    game.RunFor(0.2);
    EXPECT_TRUE(HandsUnder().empty());
    EXPECT_FALSE(tutorial.IsSpawn());

    tutorial.SpawnAndScale(Vector3(1), 1);
    // Replaces the pulsing hint while that is loading. The single hand has scale 2 and sits about
    // a quarter of the way from x = 0 to x = 4, so it is the second one.
    tutorial.Spawn({}, {0, 1, 0}, {4, 1, 0}, 2);
    game.RunFor(1.25);
    ASSERT_EQ(HandsUnder().size(), 1u);
    EXPECT_NEAR(HandsUnder()[0]->Position().x, 1, 0.1);
    EXPECT_EQ(HandsUnder()[0]->localScale, Vector3(2));
}

TEST_F(TutorialManagerTest, AHintOnAnObjectPulsesThereAndGoesWithIt) {
    const Ref<SceneObject> gone = World::Current().Create("Gone");
    tutorial.SpawnAndScale(gone, 2);
    // The target dies during loading, so the hand must not appear at the root instead.
    gone->DestroyImmediate();
    game.RunFor(0.2);
    EXPECT_TRUE(HandsUnder().empty());

    SceneObject& item = World::Current().Create("Item");
    item.localPosition = {3, 4, 0};
    tutorial.SpawnAndScale(item, 2);
    game.RunFor(0.5);
    const Ref<SceneObject> hand = HandsUnder(item).at(0);
    EXPECT_EQ(hand->Position(), Vector3(3, 4, 0));
    // The pulse grows the hand from 2 to 2.6, or 1.3 times, in about half a second and is back at
    // 2 after a whole one.
    EXPECT_NEAR(hand->localScale.x, 2.6, 0.03);
    game.RunFor(0.5);
    EXPECT_NEAR(hand->localScale.x, 2, 0.03);

    item.DestroyImmediate();
    EXPECT_FALSE(tutorial.IsSpawn());
}

TEST_F(TutorialManagerTest, TheItemHintGivesWayToTheSwipeHint) {
    GameData& data = game.Get<GameData>();
    std::vector<std::string> actions;
    Owner listener;
    game.Get<SignalBus>().Subscribe<DoneAnAction>(listener,
                                                  [&](const DoneAnAction& done) { actions.push_back(done.Action); });
    tutorial.SpawnAndScale(Vector3(0), 1);
    game.RunFor(0.2);
    // While IsSpawnHandTut is unset, both checks leave the present hint alone.
    tutorial.CheckSpawnHandTut();
    tutorial.CheckSwipeTut();
    EXPECT_TRUE(tutorial.IsSpawn());
    EXPECT_FALSE(data.IsHandSwipeTut);

    // With the flag set, the check removes the hint and clears the flag, which opens the way for
    // the swipe hint.
    data.IsSpawnHandTut = true;
    tutorial.CheckSpawnHandTut();
    EXPECT_FALSE(tutorial.IsSpawn());
    EXPECT_FALSE(data.IsSpawnHandTut);
    tutorial.CheckSwipeTut();
    // The repeated call must not report the action again.
    tutorial.CheckSwipeTut();
    EXPECT_THAT(actions, testing::ElementsAre("HideTutSwipePage"));
}

} // namespace
} // namespace Quillaro
