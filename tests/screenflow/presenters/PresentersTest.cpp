/*
 * Checks what a presenter and its view do while they open and close: binding of models, dimming,
 * blocking of taps and the input lock during transitions. Taps and pixel samples at two fixed
 * points show what a player could see and reach, and the state of the event system shows whether
 * input is on. Status changes at once while the visible transition runs on, so many checks are
 * made both before and after simulated time passes.
 */
#include "engine/ui/EventSystem.h"
#include "screenflow/SampleScreens.h"

namespace Brevant::Samples {
namespace {

using testing::ElementsAre;
using PresentersTest = ScreenTest;

// A tap at corner falls outside the popup's card, one at middle falls on it.
constexpr Vector2 corner{20, 20};
constexpr Vector2 middle{270, 480};

TEST_F(PresentersTest, TheLastModelIsBoundAtEveryOpening) {
    const Ref<Gift> gift = Open<Gift>();
    // An opening without any model only logs; nothing is added to shown.
    EXPECT_EQ(app.log.Count("Gift don't have Model!!!"), 1);
    app.Await(screens.OpenScreen<Gift>(5));
    app.Await(gift->CloseViewAsync());
    // An empty model keeps the last one, so 5 is bound a second time.
    app.Await(gift->OpenView(std::nullopt));
    EXPECT_THAT(gift->shown, ElementsAre(5, 5));
}

TEST_F(PresentersTest, APopupDimsWhatIsBehindAndClosesAtATapOutside) {
    const Ref<Home> home = Open<Home>();
    const Ref<Hint> hint = Open<Hint>();
    // A colour below 0xC00000 has a red part under 0xC0, so the white corner must have become
    // clearly darker.
    EXPECT_LT(app.RgbAt(app.Capture(), corner), 0xC00000);
    EXPECT_FALSE(EventSystem::FindTapPoint(*home->CurrentTransform()->Find("Play")));

    app.Tap(middle);
    EXPECT_EQ(hint->GetScreenStatus(), ScreenStatus::Opened);
    // The status is Closed right after the tap, yet the popup blocks input until its transition
    // has ended.
    app.Tap(corner);
    EXPECT_EQ(hint->GetScreenStatus(), ScreenStatus::Closed);
    EXPECT_TRUE(EventSystem::IsOverUi(corner)) << "It is still closing";
    app.RunFor(1);
    EXPECT_FALSE(EventSystem::IsOverUi(corner));
    EXPECT_EQ(app.RgbAt(app.Capture(), corner), 0xFFFFFF);
}

TEST_F(PresentersTest, APopupWithoutDimOrTapOutsideStillBlocksUntilItIsDestroyed) {
    Open<Home>();
    const Ref<Alert> alert = Open<Alert>();
    app.Tap(corner);
    EXPECT_EQ(alert->GetScreenStatus(), ScreenStatus::Opened);
    // Taps are still caught outside the card although nothing is drawn there.
    EXPECT_TRUE(EventSystem::IsOverUi(corner));
    EXPECT_EQ(app.RgbAt(app.Capture(), corner), 0xFFFFFF);

    alert->DestroyView();
    app.Step(2);
    EXPECT_FALSE(EventSystem::IsOverUi(corner));
}

TEST_F(PresentersTest, APopupClosedOrHiddenWhileItOpensStaysInvisible) {
    const Ref<Hint> hint = app.Await(screens.GetScreen<Hint>());
    // Covers four cases: closing and hiding, each before the first frame of the opening and three
    // frames into it. The opening task must end in all of them, or whoever awaits it would wait
    // forever.
    for (const auto end : {&Hint::CloseView, &Hint::HideView}) {
        for (const int frames : {0, 3}) {
            const Task<> opening = hint->OpenViewAsync();
            app.Step(frames);
            ((*hint).*end)();
            app.RunFor(1);
            EXPECT_TRUE(opening.IsDone());
            EXPECT_EQ(AlphaOf(hint), 0);
            EXPECT_FALSE(EventSystem::IsOverUi(middle));
            EXPECT_TRUE(EventSystem::Current()->IsEnabled());
        }
    }
}

TEST_F(PresentersTest, InputIsOffUntilTheLastTransitionHasEndedOrDied) {
    // With the time scale at zero, transitions can end only if they run on unscaled time.
    Clock::Current().TimeScale = 0;
    const Ref<Hint> hint = app.Await(screens.GetScreen<Hint>());
    // Home's closing overlaps Hint's opening, so the end of one must not switch input on while the
    // other still runs.
    Open<Home>()->CloseView();
    const Task<> opening = hint->OpenViewAsync();
    while (!opening.IsDone() && Time::Now(TimeMode::Unscaled) < 5) {
        EXPECT_FALSE(EventSystem::Current()->IsEnabled());
        app.Step();
    }
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());

    // The new scene destroys the view in the middle of its closing. Input must come back even
    // though that transition never reaches its end.
    hint->CloseView();
    app.OpenScene();
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());
}

TEST_F(PresentersTest, AViewWithoutTimelinesOpensAndClosesAtOnce) {
    app.content.Write("SampleBroken.yaml", R"(
extends: SampleCard
children: {Intro: {TimelinePlayer: {timeline: ~}}, Outro: {TimelinePlayer: {timeline: Transition_None}}})");
    auto& view = app.Instantiate("SampleBroken", screens.CurrentRootScreen)->Get<BaseView>();
    EXPECT_EQ(app.log.Count("Intro Animation for SampleBroken is not available"), 1);
    // The task is done without a single frame, and the view already blocks taps.
    EXPECT_TRUE(view.Open().IsDone());
    EXPECT_TRUE(EventSystem::IsOverUi(middle));
    app.Await(view.Close(), 0.05);
    EXPECT_FALSE(EventSystem::IsOverUi(middle));
}

} // namespace
} // namespace Brevant::Samples
