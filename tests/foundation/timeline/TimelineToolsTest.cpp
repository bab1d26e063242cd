/*
 * Plays timelines read from YAML text on a small scene, then checks the TimelinePlayerExtensions
 * helpers that play, jump, mute and bind. Theatre puts scene and tracks into a fresh app and moves
 * time in fixed frames; the tests then read labels, sliders, the clown's calls, the play head and
 * the log. Many expected numbers follow from the clip times in allTracks, so moving a clip affects
 * several tests.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UILabel.h"
#include "foundation/timeline/ProgressTracks.h"
#include "foundation/timeline/TimeTracks.h"
#include "foundation/timeline/TimelinePlayerExtensions.h"
#include "foundation/timeline/TimelineTypes.h"
#include "support/TestApp.h"

namespace Puppets {

enum class Mood { Calm, Cross, Merry };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross, Merry)

class Puppet : public Engine::Component {
public:
    void Bow() { calls.emplace_back("bow"); }
    void Say(const std::string& text) { calls.push_back(text); }
    void Count(int number) { Say(Engine::TextOf(number)); }
    void Nod(bool yes) { Say(Engine::TextOf(yes)); }
    void Feel(Mood mood) { Say(Engine::TextOf(mood)); }
    void Walk(Engine::Vector2) { Say("walk"); }
    // Left out of DESCRIBE below, so an event key that names it must lead to no call.
    void Unlisted() { Say("unlisted"); }
    // Overwrites one number instead of adding to calls, so the counter's repeated onUpdate leaves
    // that list to the events alone.
    void Hear(float value) { heard = value; }

    std::vector<std::string> calls;
    float heard = 0;

    DESCRIBE(Puppet, (Engine::Component), Bow, Say, Count, Nod, Feel, Walk, Hear)
};

class Clown final : public Puppet {
    DESCRIBE(Clown, (Puppet))
};

} // namespace Puppets

namespace Brevant {
namespace {

namespace Tools = TimelinePlayerExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

// The tracks find their targets by these child names. Spare has no track and serves as a second
// slider to bind to. Unscaled keeps the player at full speed while the Slow clip halves the game's
// time scale.
constexpr const char* theatreFile = R"(
TimelinePlayer: {timeline: Show, updateMode: Unscaled}
children:
  Score: {RectTransform: {}, UILabel: {}}
  Bar: {RectTransform: {}, Slider: {}}
  Spare: {RectTransform: {}, Slider: {}}
  Sign: {Label: {}}
  Clown:
    Clown: {}
    Animation: {enabled: false, clips: {walk: {animate: {.: {position.x: {0: 0, 10: 10}}}}}}
)";

// Holds eight output tracks: the two inside Extras count, the group itself does not. Index 0 is
// Score, 1 is Bar, and 8 is out of range. The last clip ends at 8 seconds, where the timeline ends
// too.
constexpr const char* allTracks = R"(
  - type: UILabelCounterTrack
    name: Score
    target: Score
    clips:
      - duration: 3
        Template: {endValue: 1, format: "{0} m", onUpdate: [{target: Clown, method: Puppets.Clown.Hear}]}
  - {type: SliderTrack, name: Bar, target: Bar, clips: [{start: 0.5, duration: 2, Template: {endValue: 1}}]}
  - type: GroupTrack
    name: Extras
    tracks:
      - type: LabelCounterTrack
        target: Sign
        clips: [{duration: 4, Template: {endValue: 4, curveType: Custom, curveKeys: {1: 0.625, 2: 0.875}}}]
      - {type: TimeScaleTrack, name: Slow, clips: [{start: 2, duration: 2, Template: {timeScale: 0.5}}]}
  - type: CustomAnimationTrack
    target: Clown
    clips: [{start: 0.5, duration: 0.25, Template: {animationName: walk, startTime: 3, speed: 2}}]
  - {type: TimelineEventTrack, target: Clown, clips: [{start: 0.3, Template: {HandlerKey: Puppets.Clown.Bow}}]}
  - {type: MarkerTrack, name: Acts, clips: [{name: Act, start: 1}, {name: Act, start: 1.5}]}
  - type: TimeMachineTrack
    name: Machine
    clips:
      - {start: 4, action: Marker, markerLabel: Encore}
      - {start: 4.5, action: Marker, markerLabel: Encore}
      - {start: 5, duration: 0.25, action: JumpToMarker, markerToJumpTo: Encore}
      - {start: 6, duration: 0.25, action: JumpToTime, timeToJumpTo: 7}
      - {start: 7.5, duration: 0.5, action: Pause}
)";

/// Plays a timeline file with the given tracks.
struct Theatre {
    explicit Theatre(const std::string& tracks = allTracks) : app(SettingsFor(tracks)) {}

    static Testing::TestAppSettings SettingsFor(const std::string& tracks) {
        Testing::TestAppSettings settings;
        settings.files = {{"Theatre.yaml", theatreFile}, {"Show.yaml", "type: Timeline\ntracks: " + tracks}};
        settings.registerTypes = [](TypeRegistry& types) {
            RegisterTimelineTypes(types);
            types.Add<Puppets::Clown>();
        };
        return settings;
    }

    /// In frames of an eighth of a second, which add up exactly.
    void Pass(double seconds) {
        // A time that is no multiple of an eighth rounds up: 0.3 would run three frames.
        for (; seconds > 0; seconds -= 0.125)
            app.Skip(0.125);
    }
    template <class T>
    T& On(std::string_view path) const {
        return root->Find(path)->Get<T>();
    }

    Testing::TestApp app;
    Ref<SceneObject> root = app.Instantiate("Theatre");
    TimelinePlayer& player = root->Get<TimelinePlayer>();
    Puppets::Clown& clown = On<Puppets::Clown>("Clown");
};

TEST(TimelineTracks, EveryFamilyRunsFromAFile) {
    Theatre t;
    t.player.Play();
    // At 1 second Bar is (1 - 0.5) / 2 = 0.25 and Sign is 0.625 * 4 = 2.5. Score, a third of the
    // way, shows 0.354 and not 0.333, so a clip without a curveType is not linear here. The clown
    // stands at 3 + 5 * 0.125 * 2 = 4.25: five frames of walking, which go on past the
    // quarter-second clip.
    t.Pass(1);
    EXPECT_EQ(t.On<UILabel>("Score").text, "0.354 m");
    EXPECT_EQ(t.clown.heard, 0.354f);
    EXPECT_EQ(t.On<Slider>("Bar").value, 0.25f);
    EXPECT_EQ(t.On<Label>("Sign").text, "2") << "2.5 rounds to even";
    EXPECT_EQ(t.clown.Object().localPosition.x, 4.25f);
    EXPECT_THAT(t.clown.calls, ElementsAre("bow"));

    t.Pass(2.5);
    EXPECT_EQ(t.On<UILabel>("Score").text, "1 m");
    EXPECT_EQ(t.On<Slider>("Bar").value, 1);
    EXPECT_EQ(t.On<Label>("Sign").text, "4") << "3.5 rounds to even";
    EXPECT_EQ(Clock::Current().TimeScale, 0.5f);

    // From 3.5 it takes 1.5 seconds to reach 5 and jump to 4, then three rounds of one second,
    // then 0.25. Jumping to the second Encore, at 4.5, would end at 4.75 instead.
    t.Pass(4.75);
    EXPECT_EQ(t.player.Time(), 4.25) << "loops to the first marker of the label";
    EXPECT_EQ(Clock::Current().TimeScale, 1);

    auto& machine = Tools::GetOutputTrack<TimeMachineTrack>(t.player, "Machine")->clips;
    EXPECT_EQ(machine[0].name, "● Encore");
    // Without the jump back, 1.75 seconds lead to 6, which jumps to 7, and 0.5 more to the Pause
    // clip at 7.5. The 0.25 left over must not move the player.
    machine[2].condition = Condition::Never;
    t.Pass(2.5);
    EXPECT_EQ(t.player.GetState(), TimelinePlayer::State::Paused);
    EXPECT_EQ(t.player.Time(), 7.5);

    t.player.Play();
    t.Pass(0.5);
    EXPECT_EQ(t.player.GetState(), TimelinePlayer::State::Stopped);
    EXPECT_THAT(t.clown.calls, ElementsAre("bow"));
}

// Each ending leaves the Slow clip, which lasts from 2 to 4 seconds, before its end, and the scale
// must be 1 again a frame later. Every round needs a new Theatre because one ending destroys the
// root. Muting Extras has to reach the track inside the group.
TEST(TimelineTracks, TheTimeScaleIsRestoredHoweverTheClipIsLeft) {
    const std::function<void(Theatre&)> endings[] = {
        [](Theatre& t) { t.player.Pause(); },
        [](Theatre& t) { t.player.Stop(); },
        [](Theatre& t) { t.root->Destroy(); },
        [](Theatre& t) { Tools::MuteGroup(t.player, "Extras", true); },
    };
    for (const auto& end : endings) {
        Theatre t;
        Tools::Play(t.player, 2.0);
        t.Pass(0.125);
        ASSERT_EQ(Clock::Current().TimeScale, 0.5f);
        end(t);
        t.Pass(0.125);
        EXPECT_EQ(Clock::Current().TimeScale, 1);
    }
}

TEST(TimelineTracks, EventsCallOnlyListedMethodsWithTheArgumentRead) {
    // An empty call means that no method may run. A logged text that begins with "Unable" must
    // count as an error; the other one, about parsing, must be logged without being an error.
    struct Case {
        std::string key, argument, call, logged;
    };
    const Case cases[] = {
        {"Puppets.Puppet.Say", "hello", "hello", ""},
        {"Puppets.Clown.Count", "12", "12", ""},
        {"Puppets.Clown.Count", "abc", "0", ""},
        {"Puppets.Clown.Nod", "True", "true", ""},
        {"Puppets.Clown.Feel", "2", "Merry", ""},
        {"Puppets.Clown.Bow", "1", "", ""},
        {"Puppets.Clown.Unlisted", "", "", ""},
        {"NONE", "", "", ""},
        {"Puppets.Clown.Walk", "1", "", "Could not parse argument value 1 for method Walk. Ignoring"},
        {"Bow", "", "", "Unable to parse callback method: Bow"},
        {"Ghost.Bow", "", "", "Unable to find target behaviour: key Ghost.Bow typename Ghost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Doubled braces come out single. The quotes around ArgValue keep 12 or True a text in the
        // YAML, and an empty argument sets IsMethodWithParam to false.
        Theatre t(fmt::format("[{{type: TimelineEventTrack, target: Clown, clips: [{{duration: 1, Template: "
                              "{{HandlerKey: {}, IsMethodWithParam: {}, ArgValue: '{}'}}}}]}}]",
                              c.key, !c.argument.empty(), c.argument));
        t.player.Play();
        t.Pass(1);
        EXPECT_EQ(t.clown.calls, std::vector<std::string>(!c.call.empty(), c.call));
        EXPECT_EQ(t.app.log.TakeErrors().size(), c.logged.starts_with("Unable") ? 1 : 0);
        EXPECT_TRUE(c.logged.empty() || t.app.log.Count(c.logged) == 1);
    }
}

TEST(TimelineTools, TheLatestEndTimePausesOrStopsAndListenersRunOnce) {
    Theatre t;
    Tools::Play(t.player, 0.0, 0.5);
    // Replaces the end time of 0.5 with 1.1. Frames fall on eighths, so the player pauses at
    // 1.125, the first one past it.
    Tools::Play(t.player, 0.0, 1.1);
    t.Pass(2);
    EXPECT_EQ(t.player.GetState(), TimelinePlayer::State::Paused);
    EXPECT_EQ(t.player.Time(), 1.125);

    std::string heard;
    Tools::AddOnceCompleteListener(t.player, t.clown, [&] { heard += "a"; });
    // The inner listener is added while this one runs, so it waits for the next completion: the
    // first round adds "ab", the second only "c", the third nothing.
    Tools::AddOnceCompleteListener(t.player, t.clown, [&] {
        heard += "b";
        Tools::AddOnceCompleteListener(t.player, t.clown, [&] { heard += "c"; });
    });
    for (const std::string expected : {"ab", "abc", "abc"}) {
        Tools::Play(t.player, 0.0, 0.5, false, false);
        t.Pass(1);
        EXPECT_EQ(heard, expected);
    }
}

TEST(TimelineTools, MarkersResetsAndCustomSpeedMoveThePlayHead) {
    Theatre t;
    // Of the two clips named Act, at 1 and 1.5, the later is taken: Bar reads (1.5 - 0.5) / 2 =
    // 0.5.
    Tools::JumpTo(t.player, "Acts", "Act");
    EXPECT_EQ(t.On<Slider>("Bar").value, 0.5f);
    EXPECT_EQ(t.app.log.Count("There are multiple 2 tracks & clips to jump to ??"), 1);
    EXPECT_FALSE(t.player.IsPlaying());

    Tools::Reset2(t.player, 1);
    EXPECT_EQ(t.On<Slider>("Bar").value, 0.25f);
    Tools::Play(t.player, "Acts", "Act");
    t.Pass(0.125);
    EXPECT_EQ(t.player.Time(), 1.625);
    Tools::PlayTimeScale(t.player, 0.25f);
    t.Pass(1);
    EXPECT_EQ(t.player.Time(), 1.875);

    // Clips of a muted track are not found, and after the failed jump the play head is at 0, no
    // longer at 1.875.
    Tools::MuteTrack(t.player, "Acts", true);
    Tools::JumpTo(t.player, "Act");
    EXPECT_EQ(t.player.Time(), 0);
    EXPECT_EQ(t.app.log.Count("Clip Act not found ???"), 1);
    Tools::End(t.player);
    EXPECT_EQ(t.player.Time(), 8);
}

TEST(TimelineTools, BindAndSetUpTracks) {
    Theatre t;
    Tools::SetSlider(t.player, "Bar", 1, 0.5f);
    Tools::SetUILabelCounter(t.player, "Score", 10, 40, "+{0}");
    Tools::Bind(t.player, {{"Bar", t.root->Find("Spare")}});
    // At 1.5 seconds both clips are halfway: from 1 to 0.5 gives 0.75, from 10 to 40 gives 25. Bar
    // stays at 0 because its track now drives Spare.
    Tools::Reset(t.player, 1.5);
    EXPECT_EQ(t.On<Slider>("Bar").value, 0);
    EXPECT_EQ(t.On<Slider>("Spare").value, 0.75f);
    EXPECT_EQ(t.On<UILabel>("Score").text, "+25");

    // Pairs by position: track 1 returns to Bar and track 0 goes to Sign, so the Score label is no
    // longer written and keeps its text.
    Tools::Bind(t.player, {1, 0}, {t.root->Find("Bar"), t.root->Find("Sign")});
    Tools::Reset(t.player, 0.5);
    EXPECT_EQ(t.On<Slider>("Bar").value, 1);
    EXPECT_EQ(t.On<UILabel>("Score").text, "+25");
}

TEST(TimelineTools, FailuresAreLogged) {
    Theatre t;
    Tools::JumpTo(t.player, "Scenes", "Act");
    Tools::MuteTrack(t.player, "Scenes", true);
    Tools::MuteTrack(t.player, 8, true);
    Tools::MuteGroup(t.player, "Bar", true);
    Tools::Bind(t.player, "Scenes", t.root);
    Tools::Bind(t.player, {0, 1}, std::vector{t.root});
    Tools::Bind(t.player, 8, t.root);
    Tools::SetSlider(t.player, "Score", 0, 1);
    EXPECT_EQ(Tools::GetOutputTrack<SliderTrack>(t.player, 0), nullptr);
    // Has to come after the calls above, whose messages depend on the tracks of this timeline.
    t.player.timeline = nullptr;
    Tools::Bind(t.player, 0, t.root);
    EXPECT_EQ(Tools::GetGroupTrack(t.player, "Extras"), nullptr);

    EXPECT_THAT(t.app.log.TakeErrors(),
                ElementsAre("No track name Scenes found !", "Can't find track Scenes", "Can't get track index 8",
                            "Can't find group track Bar", "Track Scenes not found..", "Input data error, can't bind..",
                            "Can not get output track Score", "Track Score is not a SliderTrack",
                            HasSubstr("Can't load timeline Theatre")));
    // The message for index 8 is not in the list of errors above, so it is looked for in the log
    // separately.
    EXPECT_EQ(t.app.log.Count("Can't get output track at 8 since there are only 8 tracks"), 1);
    EXPECT_EQ(t.app.log.Count("has no timeline asset"), 1);
}

} // namespace
} // namespace Brevant
