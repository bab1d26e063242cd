/*
 * Builds a small scene from YAML text, lets players run in it and checks the pose of its objects
 * at chosen times. Most tests go through a Stage: the text becomes Stage.yaml, the object made
 * from it carries the component under test, and its child Ball receives the motion. Show poses a
 * timeline directly, while Pass runs frames so that clocks, events and sounds take part. Many
 * expectations depend on Ball resting at (1, 2), since tracks fall back to that pose or add to it.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// An object with the given components, above a ball at (1, 2) and a hidden star.
class Stage {
public:
    // The text must be top-level YAML, because the children are appended on a line of their own.
    // It comes first in the file, so line numbers in errors count from its start.
    explicit Stage(const std::string& components, bool shippedContent = false)
        : app(SettingsFor(components, shippedContent)) {}

    /// In frames of an eighth of a second, which add up exactly.
    void Pass(double seconds) {
        // A remainder still costs a whole frame: 0.3 would run three. Tests therefore pass
        // multiples of 0.125.
        for (; seconds > 0; seconds -= 0.125)
            app.Skip(0.125);
    }
    TimelinePlayer& Player() const { return root->Get<TimelinePlayer>(); }
    // Both calls belong together: the time is set, then the pose is applied without running a
    // frame.
    void Show(double time) const {
        Player().SetTime(time);
        Player().Evaluate();
    }

    // Declaration order matters: app must exist before root is instantiated, and the children are
    // found through root. The scope comes last and so is destroyed first, ahead of the objects.
    Testing::TestApp app;
    Ref<SceneObject> root = app.Instantiate("Stage");
    Ref<SceneObject> ball = root->Find("Ball");
    Ref<SceneObject> star = root->Find("Star");
    Scope scope;

private:
    static Testing::TestAppSettings SettingsFor(const std::string& components, bool shippedContent) {
        Testing::TestAppSettings settings;
        settings.files["Stage.yaml"] =
            components + "\nchildren: {Ball: {position: [1, 2], SpriteRenderer: {}}, Star: {active: false}}";
        settings.shippedContent = shippedContent;
        return settings;
    }
};

// The settings are pasted in front of the timeline key, so a non-empty value has to end with a
// comma.
std::string BallTimeline(const std::string& properties, const std::string& settings = "") {
    return "TimelinePlayer: {" + settings + "timeline: {animate: {Ball: {" + properties + "}}}}";
}

TEST(Keyframes, GiveTheWrittenMotion) {
    const std::tuple<std::string, double, Vector2> cases[] = {
        {"position: {0: [0, 0], 2: [4, 8]}", 0.5, {1, 2}},
        {"position: {0: [0], 2 OutQuad: [4]}", 1, {3, 2}},
        {"position.x: {0: 0, 2: 4, ease: InQuad}", 1, {1, 2}},
        {"position.x: {1: 5, 2: 6}", 0.5, {1, 2}},
        {"position.x: {0: 0, 1: 4, repeat: 3}", 2.25, {1, 2}},
        {"position.x: {0: 0, 1: 4, repeat: 3}", 3, {4, 2}},
        {"position.x: [{3: 7, 5: 9}, {0: 0, 1: 4, repeat: forever}]", 4, {8, 2}},
        {"position.y: {0: 0, 1: 4, 2: 0, relative: true, at: [0, 5]}", 5.5, {1, 4}},
        {"position: {0: [0, 0], 2: [4, 8]}, position.y: {0: 0, 2: 1, relative: true}", 1, {2, 4.5}},
        {"position.x: {0: 0, 1: 8, 2: 0, smooth: true}", 0.5, {5, 2}},
    };
    for (const auto& [properties, time, expected] : cases) {
        // A fresh stage per case keeps one pose from becoming the rest pose of the next.
        Stage stage(BallTimeline(properties));
        stage.Show(time);
        EXPECT_EQ(Vector2(stage.ball->localPosition), expected) << properties;
    }
}

// Colours blend, so half way from opaque black to [1, 1, 0, 0] even alpha is 0.5; sprites and
// flags switch at their keys. Going back to 0, before the sprite and flag keys, must restore the
// original null sprite and the enabled renderer.
TEST(Keyframes, SetColoursSpritesAndFlagsAndGoBackToRestBeforeTheirFirstKey) {
    Stage stage(BallTimeline("SpriteRenderer.color: {0: '#000000', 4: [1, 1, 0, 0]}, active: {3: false}, "
                             "SpriteRenderer.sprite: {1: Picnic_Tart, 3: Picnic_Basket}, "
                             "SpriteRenderer.enabled: {2: false}"),
                true);
    const SpriteRenderer& renderer = stage.ball->Get<SpriteRenderer>();
    stage.Show(2);
    EXPECT_EQ(renderer.color, (Color{0.5, 0.5, 0, 0.5}));
    EXPECT_EQ(renderer.sprite->address, "Picnic_Tart");
    EXPECT_FALSE(renderer.IsRunning());

    stage.Show(3);
    EXPECT_EQ(renderer.sprite->address, "Picnic_Basket");
    EXPECT_FALSE(stage.ball->IsActiveSelf());

    stage.Show(0);
    EXPECT_EQ(renderer.sprite, nullptr);
    EXPECT_TRUE(renderer.IsRunning());
}

TEST(Keyframes, MistakesNameTheFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"animate: {Ball: {place: {0: 1}}}", "not 'place'"},
        {"animate: {Ball: {position.w: {0: 1}}}", "no member 'w'"},
        {"animate: {Ball: {Lamp.color: {0: 1}}}", "not 'Lamp'"},
        {"animate: {Ball: {scale: 2}}", "expected keys"},
        {"animate: {Ball: {scale: {0 Wobbly: 1}}}", "not 'Wobbly'"},
        {"animate: {Ball: {scale: {1: 1, 0.5: 2}}}", "later"},
        {"animate: {Ball: {scale: {0: 1, loop: 2}}}", "not 'loop'"},
        {"animate: {Ball: {scale: {0: 1, repeat: 0}}}", "passes"},
        {"animate: {Ball: {rotation: {0: 90}}}", "rotation.z"},
        {"animate: {Ball: {active: {0: true, relative: true}}}", "in steps"},
        {"show: {Star: [2, 1]}", "[from, until]"},
        {"sounds: {1: Silence}", "'Silence'"},
    };
    for (const auto& [timeline, problem] : cases) {
        EXPECT_THAT([&] { Stage("TimelinePlayer:\n  timeline:\n    " + timeline); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Stage.yaml:3"), HasSubstr(problem))));
    }
}

// Eight frames run, yet a missing object and a missing component are logged once apiece, and
// Ball's track still reaches its key.
TEST(Timeline, AMissingObjectIsReportedOnceAndTheRestPlays) {
    Stage stage("TimelinePlayer: {playOnAwake: true, timeline: {animate: {\n"
                "  Ghost: {scale: {0: 2}},\n"
                "  Star: {SpriteRenderer.color: {0: '#000000'}},\n"
                "  Ball: {position.x: {0: 0, 1: 5}}}}}");
    stage.Pass(1);
    EXPECT_EQ(stage.ball->localPosition.x, 5);
    EXPECT_THAT(stage.app.log.TakeErrors(), ElementsAre(HasSubstr("Stage.yaml:2: there is no object 'Ghost'"),
                                                        HasSubstr("Stage.yaml:3: expected a SpriteRenderer")));
}

// At speed 2 half a second reaches time 1, where x is 4. Play after Pause continues from there,
// but Play after the end starts over, so one more frame gives time 0.25 and x 1. Stop on a player
// that has already ended must not raise Stopped again.
TEST(Timeline, StopsOnceAtItsEndAndPlaysAgainFromTheStart) {
    Stage stage(BallTimeline("position.x: {0: 0, 2: 8}", "speed: 2, "));
    int stops = 0;
    stage.Player().Stopped.Subscribe(stage.scope, [&] { ++stops; });
    stage.Player().Play();
    stage.Pass(0.5);
    stage.Player().Pause();
    stage.Pass(1);
    EXPECT_EQ(stage.ball->localPosition.x, 4);

    stage.Player().Play();
    stage.Pass(0.5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(stage.ball->localPosition.x, 8);
    stage.Player().Stop();
    EXPECT_EQ(stops, 1);

    stage.Player().Play();
    stage.Pass(0.125);
    EXPECT_EQ(stage.ball->localPosition.x, 1);
}

// With the time scale at 0 the default player still applies its first key, giving x 0. Loop and
// Manual both expect 1 for different reasons: 2.25 seconds wrap to 0.25 of the way to 4, while a
// manual player leaves Ball at rest. Hold stays playing at its end; the default wrap does not.
TEST(Timeline, WrapAndUpdateModes) {
    const std::tuple<std::string, float, bool> cases[] = {
        {"", 0, true},
        {"updateMode: Unscaled, ", 4, false},
        {"updateMode: Unscaled, wrap: Hold, ", 4, true},
        {"updateMode: Unscaled, wrap: Loop, ", 1, true},
        {"updateMode: Manual, ", 1, true},
    };
    for (const auto& [settings, x, playing] : cases) {
        Stage stage(BallTimeline("position.x: {0: 0, 1: 4}", "playOnAwake: true, " + settings));
        Clock::Current().TimeScale = 0;
        stage.Pass(2.25);
        EXPECT_EQ(stage.ball->localPosition.x, x) << settings;
        EXPECT_EQ(stage.Player().IsPlaying(), playing) << settings;
    }
}

TEST(Timeline, ShowsSpansAndPlaysEachSoundOncePerPass) {
    Stage stage("TimelinePlayer: {wrap: Loop, timeline: {duration: 1, show: {Star: [[0, 0.25], 0.75]},"
                " sounds: {0: Story_Pop, 0.3: Story_Ding, 1: Story_Bark}}}",
                true);
    // Posing across sound times must stay silent, or the list of names below would begin with
    // extra entries.
    stage.Show(0.3);
    stage.Show(0);
    stage.Player().Play();
    std::string shown;
    for (int frame = 0; frame < 9; ++frame) {
        stage.Pass(0.125);
        shown += stage.star->IsActiveSelf() ? '*' : '.';
    }
    // A span excludes its end, so the star is already hidden at 0.25; 0.75 alone means until the
    // end. Frame eight wraps, playing the Bark at time 1 before the Pop of the new pass.
    EXPECT_EQ(shown, "*....****");
    EXPECT_THAT(stage.app.machine.audio.Names(), ElementsAre("Story_Pop", "Story_Ding", "Story_Bark", "Story_Pop"));
}

// At time 1 Ball stands at 2 + 4. Deactivating raises Interrupted instead of Stopped and removes
// the offset, so the replay after reactivation starts from 2 again, not from 6.
TEST(Timeline, DeactivationInterruptsItAndTakesBackAHop) {
    Stage stage(BallTimeline("position.y: {0: 0, 1: 4, 2: 0, relative: true}", "playOnAwake: true, "));
    std::string events;
    stage.Player().Stopped.Subscribe(stage.scope, [&] { events += "stopped"; });
    stage.Player().Interrupted.Subscribe(stage.scope, [&] { events += "interrupted"; });
    stage.Pass(1);
    stage.root->SetActive(false);
    stage.Pass(2);
    EXPECT_EQ(events, "interrupted");
    EXPECT_EQ(stage.ball->localPosition.y, 2);

    stage.root->SetActive(true);
    stage.Pass(0.25);
    EXPECT_EQ(stage.ball->localPosition.y, 3);
}

// The handler destroys the very player that is calling it. The second player, started in that same
// frame, is still advanced in it, hence 0.125.
TEST(Timeline, ItsObjectsMayDieWhileItPlaysAndItsEndMayStartAnother) {
    Stage stage(BallTimeline("position.x: {0: 0, 1: 8}"));
    const Ref<SceneObject> next = stage.app.Instantiate("Stage");
    stage.Player().Stopped.Subscribe(stage.scope, [&] {
        stage.root->DestroyImmediate();
        next->Get<TimelinePlayer>().Play();
    });
    stage.Player().Play();
    stage.Pass(0.5);
    stage.ball->Destroy();
    stage.Pass(0.5);
    EXPECT_FALSE(stage.root);
    EXPECT_EQ(next->Get<TimelinePlayer>().Time(), 0.125);
}

// After 0.25 of the 0.5 seconds the blend is half done: close has reached 60, and half way from 10
// to 60 is 35. It has no x track, so x heads from 5 to its rest 1 and passes 3. The second round
// gives the same numbers only if close starts over instead of staying at 90.
TEST(Skeleton, BlendsIntoTheNextAnimationAndRestartsOneThatHasPlayed) {
    Stage stage(R"(
Skeleton:
  defaultClip: open
  blendSeconds: 0.5
  clips:
    open: {animate: {Ball: {rotation.z: {0: 10}, position.x: {0: 5}}}}
    close: {animate: {Ball: {rotation.z: {0: 50, 1: 90}}}})");
    Skeleton& skeleton = stage.root->Get<Skeleton>();
    for (int round = 0; round < 2; ++round) {
        stage.Pass(1);
        EXPECT_EQ(stage.ball->localRotation.z, 10);
        skeleton.SetAnimation("close");
        stage.Pass(0.25);
        EXPECT_FLOAT_EQ(stage.ball->localRotation.z, 35);
        EXPECT_FLOAT_EQ(stage.ball->localPosition.x, 3);
        stage.Pass(2);
        EXPECT_EQ(stage.ball->localRotation.z, 90);
        EXPECT_EQ(skeleton.AnimationName(), "close");
        skeleton.SetAnimation("open");
    }
    EXPECT_THROW(skeleton.SetAnimation("wave"), std::out_of_range);
}

// The clip lasts one second, so 1.5 shows its middle, 2 + 2. Resuming instead of restarting would
// give 5 at the end.
TEST(Animation, LoopsItsDefaultClipWheneverItIsEnabled) {
    Stage stage("Animation: {defaultClip: bob, clips: {bob: {animate: {Ball: {position.y: {0: 0, 1: 4, relative: "
                "true}}}}}}");
    stage.Pass(1.5);
    EXPECT_EQ(stage.ball->localPosition.y, 4);
    stage.root->SetActive(false);
    stage.root->SetActive(true);
    stage.Pass(0.25);
    EXPECT_EQ(stage.ball->localPosition.y, 3);
}

// The key positions are values of the parameter, not seconds. Damping closes the gap
// exponentially: after 0.5 seconds Lean is about 1 - 1/e = 0.632, and 4 times that is 2.53. Once
// Lean passes below -1 the first key holds, so -4 is exact.
TEST(Animator, FollowsItsParameterOnlyWhileEnabled) {
    Stage stage("Animator: {parameters: {Lean: {damping: 0.5, animate: {Ball: {position.x: {-1: -4, 1: 4}}}}}}");
    Animator& animator = stage.root->Get<Animator>();
    animator.SetFloat("Lean", 1);
    stage.Pass(0.5);
    EXPECT_NEAR(stage.ball->localPosition.x, 2.53, 0.01);

    animator.SetEnabled(false);
    animator.SetFloat("Lean", -3);
    stage.Pass(1);
    EXPECT_NEAR(stage.ball->localPosition.x, 2.53, 0.01);
    animator.SetEnabled(true);
    stage.Pass(1);
    EXPECT_EQ(stage.ball->localPosition.x, -4);
    EXPECT_THROW(animator.SetFloat("Tilt", 1), std::out_of_range);
}

} // namespace
} // namespace Engine
