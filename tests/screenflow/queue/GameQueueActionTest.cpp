/*
 * Checks the order and timing in which queued actions run, whether they are popups, callbacks,
 * timelines or tweens. Actions are tied to a screen by its id and wait until that screen is
 * current and the action before them is complete. Most tests add callbacks that append their id to
 * one string, so the string read after some simulated time is the order of execution.
 */
#include "engine/animation/Tweens.h"
#include "screenflow/SampleScreens.h"
#include "screenflow/queue/GameQueueActionContext.h"

namespace Brevant::Samples {
namespace {

class GameQueueActionTest : public ScreenTest {
protected:
    // Home must be open from the start, because the actions added below are tied to its id.
    GameQueueActionTest() { Open<Home>(); }

    // With autoComplete false the action stays unfinished after its callback, until Complete is
    // called.
    QueueAction Add(const std::string& id, bool autoComplete = true) {
        return queue.AddCommonActionToQueueAction([this, id](IGameQueueAction&) { started += id; }, id, home,
                                                  autoComplete);
    }
    std::string StartedAfter(double seconds) {
        app.RunFor(seconds);
        return started;
    }

    const std::string home = "/PageView";
    GameQueueActionContext& queue = app.Get<GameQueueActionContext>();
    std::string started;
};

TEST_F(GameQueueActionTest, PopupsOpenOneAfterAnother) {
    queue.AddScreenToQueueAction<Hint>();
    // Broken can't be created. It leaves an error in the log and the queue moves on to Gift.
    queue.AddScreenToQueueAction<Broken>();
    queue.AddScreenToQueueAction<Gift>(7);
    queue.AddScreenToQueueAction<Alert>();
    EXPECT_EQ(Current(), "Home");
    for (const char* next : {"Hint", "Gift", "Alert", "Home"}) {
        app.RunFor(1);
        EXPECT_EQ(Current(), next);
        screens.CloseCurrentScreen();
    }
    EXPECT_THAT(app.Await(screens.GetScreen<Gift>())->shown, testing::ElementsAre(7));
    EXPECT_THAT(app.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NoSuchComponent")));
}

TEST_F(GameQueueActionTest, AnActionWaitsForItsScreen) {
    const Ref<Shop> shop = app.Await(screens.GetScreen<Shop>());
    Add("a");
    // Shop covers Home before a frame has passed, so the action added just before hasn't started
    // and must wait until Home is back.
    shop->OpenViewAsync();
    EXPECT_EQ(StartedAfter(1), "");
    shop->CloseView();
    EXPECT_EQ(StartedAfter(1), "a");
}

TEST_F(GameQueueActionTest, DelaysAndUnfinishedActionsHoldTheQueue) {
    const QueueAction first = Add("a", false);
    // The delay counts for the whole queue: after 1.9 seconds nothing has run, after 2.4 only a
    // has, and b waits because a is unfinished.
    first->SetDelay(2);
    Add("b");
    EXPECT_EQ(StartedAfter(1.9), "");
    EXPECT_EQ(StartedAfter(0.5), "a");
    // A popup that comes and goes over Home must not release b either.
    app.Await(Open<Hint>()->CloseViewAsync());
    EXPECT_EQ(StartedAfter(1), "a");
    // b starts within this call, as no time passes before the check.
    first->Complete();
    EXPECT_EQ(started, "ab");
}

TEST_F(GameQueueActionTest, OrderFollowsDependenciesPrioritiesAndReplacements) {
    // Priority 0 puts e first. The second b takes the place of the first, d is removed, and a
    // waits for c while the name that isn't queued is ignored. That leaves e, b, c, a.
    Add("a")->SetDependActions({"c", "never queued"});
    Add("b");
    Add("c");
    const QueueAction removed = Add("d");
    queue.SetPriority(Add("e"), 0);
    Add("b");
    EXPECT_TRUE(GameQueueActionServices::Instance().Remove(*removed));
    // Setting the priority of a removed action must not put it back in the queue.
    queue.SetPriority(removed, 0);
    EXPECT_EQ(StartedAfter(0.1), "ebca");
    Add("f");
    EXPECT_EQ(StartedAfter(0.1), "ebcaf");
}

TEST_F(GameQueueActionTest, TimelinesAndTweensPlayInTurnAndDeadOnesAreSkipped) {
    World& world = World::Current();
    auto& player = world.Create("Player").Add<TimelinePlayer>();
    player.timeline = std::make_shared<Timeline>();
    player.timeline->duration = 1;
    SceneObject& star = world.Create("Star");
    SceneObject& doomed = world.Create("Doomed");
    queue.AddTimelineToQueueAction(player, "timeline", home);
    queue.AddTweenToQueueAction(Tweens::MoveX(star, star, 5, 1), "tween", home);
    queue.AddTweenToQueueAction(Tweens::MoveX(doomed, doomed, 5, 1), "dead tween", home);
    doomed.Destroy();
    // The timeline fills the first second and the tween the next, so a starts shortly after 2
    // seconds. If the dead tween took its second as well, a would be missing at 2.2.
    Add("a");

    app.RunFor(0.9);
    EXPECT_EQ(star.localPosition.x, 0);
    EXPECT_EQ(StartedAfter(0.9), "");
    EXPECT_EQ(StartedAfter(0.4), "a");
    EXPECT_EQ(star.localPosition.x, 5);
}

} // namespace
} // namespace Brevant::Samples
