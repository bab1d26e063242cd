/*
 * Plays the make-up phase by touch and checks that the tools, the layers on the face and the
 * stored items agree. A typical run applies the cream, which brings the book, taps a colour, drags
 * its tool onto the face and perhaps wipes it all off with the sponge. `DragTo` returns at the
 * release while the stroke is still under way, whereas `Apply` also waits for its end. Tests about
 * moves that overlap therefore use the former, and those that need a finished face use the latter.
 */
#include "styling/StylingApp.h"
#include "styling/make_up/BookMakeUpController.h"
#include "styling/make_up/BrushController.h"
#include "styling/make_up/FaceCare.h"
#include "styling/make_up/LipstickDrag.h"
#include "styling/make_up/MakeUpFace.h"
#include "styling/make_up/Swatches.h"

namespace Quillaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drop points in world units: a tool works when let go at `face`, and meets no zone when let go at
// `corner`.
constexpr Vector2 face{0, 3};
constexpr Vector2 corner{-2.6f, -3.9f};

// Begins in the make-up phase: the constructor fires the done button's event without a touch and
// gives the change of phase 2.5 seconds.
struct MakeUpApp : StylingApp {
    explicit MakeUpApp(const Testing::GameAppSettings& settings = {}) : StylingApp(settings) {
        WaitForScreen<DressUpScreenPresenter>().BtnDone->OnClick.Fire();
        RunFor(2.5);
    }

    // The default tool is looked up anew at each call, since a page turn can remove the one found
    // before. Lipsticks are several objects of one type, so there the caller passes the one it
    // tapped.
    template <class Tool>
    void DragTo(Vector2 world, Ref<Tool> tool = Find<Tool>()) {
        Drag(ToScreen(tool->Object()), ToScreen(world));
    }
    // After the 2.2 seconds the tool of that colour has been fetched and can be dragged. A drag
    // without this wait would come too early.
    template <class Color>
    Ref<Color> TapColor(int id) {
        const auto color = Find<Color>([id](const Color& other) { return other.Id == id; });
        Tap(ToScreen(color->Object()));
        RunFor(2.2);
        return color;
    }
    // 3.8 seconds cover a whole stroke. After 2.1 seconds a lipstick stroke still blocks further
    // clicks, as a test below relies on.
    template <class Tool>
    void Apply(Ref<Tool> tool = Find<Tool>()) {
        DragTo(face, tool);
        RunFor(3.8);
    }
    // `name` is that of the scene object, which can differ from the item type: the lipstick's
    // layer is "Lips". A layer counts as shown while its renderer is running.
    const SpriteRenderer& Layer(std::string_view name) {
        return Find<MakeUpView>()->Object().Find(fmt::format("Face/{}", name))->Get<SpriteRenderer>();
    }
    Ref<Button> Start() { return WaitForScreen<DressUpScreenPresenter>().BtnStartGame; }
};

TEST(MakeUp, TheCreamComesFirstAndBringsOneBook) {
    MakeUpApp app;
    // Before the cream the sponge does nothing: it is back home as soon as the drag returns, and
    // the smudges stay.
    const Vector3 spongeHome = app.Find<MakeUpCleanerDrag>()->Object().Position();
    app.DragTo<MakeUpCleanerDrag>(face);
    EXPECT_EQ(app.Find<MakeUpCleanerDrag>()->Object().Position(), spongeHome);
    EXPECT_TRUE(app.Layer("Smudges").IsRunning());

    // The cream is dragged again half a second after its first drop and once more after that, so a
    // drop that is not ignored would bring a second book.
    app.DragTo<FaceCreamDrag>(face);
    app.RunFor(0.5);
    app.Apply<FaceCreamDrag>();
    app.Apply<FaceCreamDrag>();
    EXPECT_EQ(World::Current().FindAll<BookMakeUpController>().size(), 1U);
    EXPECT_FALSE(app.Layer("Smudges").IsRunning());
    EXPECT_TRUE(app.Start()->IsRunning());
}

TEST(MakeUp, EachToolTintsAndStoresItsColourAndTheCleanerTakesThemOff) {
    MakeUpApp app;
    app.Apply<FaceCreamDrag>();
    app.TapColor<EyeLiner>(3);
    app.Apply<BrushController>();
    // Two turns by 100 lead from the eye liner over the blush to the lipsticks, while the plain
    // `TurnPage()` of other tests reaches the lipsticks in one. The book goes round.
    app.TurnPage(100);
    app.TapColor<Blush>(9);
    app.Apply<BrushController>();
    app.TurnPage(100);
    app.Apply(app.TapColor<LipstickDrag>(5));

    // What is stored is the colour's id as text, so id 3 gives "3", and the layer takes the colour
    // that the table has for that id.
    EXPECT_EQ(app.Stored(ItemType::EyeLiner), "3");
    EXPECT_EQ(app.Stored(ItemType::Blush), "9");
    EXPECT_EQ(app.Stored(ItemType::Lipstick), "5");
    EXPECT_TRUE(app.Layer("Lips").IsRunning());
    EXPECT_EQ(app.Layer("Lips").color, ColorConverter::HexToColor(app.Get<MiscParamColorBlueprint>().Lipstick5));

    app.Apply<MakeUpCleanerDrag>();
    // Wiping leaves an empty string. A type that was never applied has no value at all, which is a
    // different result.
    EXPECT_EQ(app.Stored(ItemType::Blush), "");
    EXPECT_FALSE(app.Layer("Lips").IsRunning());
    EXPECT_TRUE(app.Start()->interactable);
}

TEST(MakeUp, WhatIsStoredIsWhatTheFaceShowsWhateverTheOrderOfStrokesAndSponge) {
    // These moves end at the release and do not wait, so the next one in the list starts while the
    // last is still running.
    const auto sponge = [](MakeUpApp& app) { app.DragTo<MakeUpCleanerDrag>(face); };
    const auto eyeLiner = [](MakeUpApp& app) {
        app.TapColor<EyeLiner>(3);
        app.DragTo<BrushController>(face);
    };
    const auto lipstick = [](MakeUpApp& app) {
        app.TurnPage();
        app.DragTo(face, app.TapColor<LipstickDrag>(4));
    };
    const std::vector<std::pair<const char*, std::vector<std::function<void(MakeUpApp&)>>>> orders{
        {"a brush stroke, then the sponge at once", {eyeLiner, sponge}},
        {"a lipstick stroke, then the sponge at once", {lipstick, sponge}},
        {"the sponge, then a brush stroke while it wipes", {sponge, eyeLiner}},
    };
    for (const auto& [order, moves] : orders) {
        SCOPED_TRACE(order);
        MakeUpApp app;
        app.Apply<FaceCreamDrag>();
        for (const auto& move : moves)
            move(app);
        // Long enough for the last move to end, so that no half-finished state is compared.
        app.RunFor(4);
        for (const auto& [type, layer] : {std::pair(ItemType::EyeLiner, "EyeLiner"),
                                          std::pair(ItemType::Blush, "Blush"), std::pair(ItemType::Lipstick, "Lips")}) {
            // Never stored and wiped off both count as empty here. The checks do not say which
            // move wins, only that both sides agree: with "3" stored for the eye liner its layer
            // must show in the colour of id 3, and with nothing stored it must be hidden.
            const std::string stored = app.Stored(type).value_or("");
            EXPECT_EQ(app.Layer(layer).IsRunning(), !stored.empty()) << layer << " stored as '" << stored << "'";
            if (!stored.empty())
                EXPECT_EQ(app.Layer(layer).color, app.Get<MiscParamColorBlueprint>().GetColorById(type, stored));
        }
    }
}

/// Frame by frame from the drop on: a stroke under way when the sponge came is never seen, nor stored.
TEST(MakeUp, WipedMakeUpNeverShowsAgain) {
    const std::vector<std::tuple<const char*, const char*, bool, std::function<void(MakeUpApp&)>>> strokes{
        {"a brush stroke", "EyeLiner", false,
         [](MakeUpApp& app) {
             app.TapColor<EyeLiner>(3);
             app.DragTo<BrushController>(face);
         }},
        {"a lipstick stroke", "Lips", true, [](MakeUpApp& app) { app.DragTo(face, app.TapColor<LipstickDrag>(4)); }},
    };
    // The page is turned outside `apply`, because `apply` runs a second time at the end and
    // another turn would leave the lipsticks' page.
    for (const auto& [stroke, layer, isOverleaf, apply] : strokes) {
        SCOPED_TRACE(stroke);
        MakeUpApp app;
        app.Apply<FaceCreamDrag>();
        if (isOverleaf)
            app.TurnPage();
        apply(app);
        // 0.2 seconds into the stroke it is under way, but its layer does not show yet.
        app.RunFor(0.2);
        app.DragTo<MakeUpCleanerDrag>(face);
        // Looks after each step, since a check at the end alone would miss a layer that flashes up
        // for a few frames and is then hidden.
        for (int frame = 0; frame < 300; ++frame) {
            app.Step();
            ASSERT_FALSE(app.Layer(layer).IsRunning()) << "shown " << frame << " frames after the sponge was dropped";
        }
        EXPECT_EQ(app.Stored(ItemType::EyeLiner).value_or(""), "");
        EXPECT_EQ(app.Stored(ItemType::Lipstick).value_or(""), "");
        // Once the sponge is done, a stroke shows again.
        apply(app);
        app.RunFor(4);
        EXPECT_TRUE(app.Layer(layer).IsRunning());
    }
}

/// A stroke marks only the press it was made in: the first swipe after it turns the page, in the make-up book or, when
/// the phase ends there, in the next dress-up.
TEST(MakeUp, TheFirstSwipeAfterAnyToolTurnsThePage) {
    const auto brush = [](MakeUpApp& app) {
        app.TapColor<EyeLiner>(3);
        app.Apply<BrushController>();
    };
    const auto lipstick = [](MakeUpApp& app) {
        app.TurnPage();
        app.Apply(app.TapColor<LipstickDrag>(4));
    };
    const auto sponge = [](MakeUpApp& app) { app.Apply<MakeUpCleanerDrag>(); };
    const std::vector<std::tuple<const char*, std::function<void(MakeUpApp&)>, bool>> gestures{
        {"the hint on a colour showing", [](MakeUpApp&) {}, false},
        {"a brush stroke", brush, false},
        {"a brush let go on no zone",
         [](MakeUpApp& app) {
             app.TapColor<EyeLiner>(3);
             app.DragTo<BrushController>(corner);
         },
         false},
        {"a lipstick stroke", lipstick, false},
        {"the sponge", sponge, false},
        {"a brush stroke, in the next dress-up", brush, true},
        {"the sponge, in the next dress-up", sponge, true},
    };
    for (const auto& [gesture, make, isNextDressUp] : gestures) {
        SCOPED_TRACE(gesture);
        MakeUpApp app;
        app.Apply<FaceCreamDrag>();
        make(app);
        if (isNextDressUp) {
            // The phase is changed by signal, straight after the tool was used. Any mark that the
            // stroke left on the input would then swallow the first swipe of the new dress-up, and
            // the book would not reach index 2.
            app.Fire(ChangeGameStateSignal{typeid(DressUpState)});
            app.WaitForScreen<DressUpScreenPresenter>();
            app.RunFor(1.2);
            app.Swipe(-200);
            app.RunFor(1.2);
            EXPECT_EQ(app.Level().BookDressUpIndex, 2);
            continue;
        }
        Scope listening;
        // A turn of this book is recognised by the `SetStartLipstick` action that it reports.
        // Other actions add 0.
        int turns = 0;
        app.Get<SignalBus>().Subscribe<DoneAnAction>(
            listening, [&](const DoneAnAction& done) { turns += done.Action == ActionName::SetStartLipstick ? 1 : 0; });
        app.Swipe(-200);
        app.RunFor(1.2);
        EXPECT_EQ(turns, 1);
    }
}

TEST(MakeUp, ABrushInTheHandHoldsThePageAndLosesItsColourWhenDropped) {
    MakeUpApp app;
    app.Apply<FaceCreamDrag>();
    // The reference is kept for the whole test, because it turns empty once the brush is destroyed
    // with its page. That tells whether a turn took place.
    const Ref<BrushController> brush = app.Find<BrushController>();
    const Vector3 home = brush->Object().Position();
    app.TapColor<EyeLiner>(1);
    // This turn must fail, as the brush is still in the hand.
    app.TurnPage();
    ASSERT_TRUE(brush);

    app.DragTo<BrushController>(corner);
    EXPECT_EQ(brush->Object().Position(), home);
    // The brush lost its colour with the drop in the corner, so even a full stroke on the face
    // stores nothing, not even an empty string.
    app.Apply<BrushController>();
    EXPECT_EQ(app.Stored(ItemType::EyeLiner), std::nullopt);
    app.TurnPage();
    EXPECT_FALSE(brush);
}

TEST(MakeUp, AToolThatWaitsGoesHomeWhenTheSpongeIsTakenInstead) {
    MakeUpApp app;
    app.Apply<FaceCreamDrag>();
    const Ref<BrushController> brush = app.Find<BrushController>();
    const Vector3 home = brush->Object().Position();
    app.TapColor<EyeLiner>(1);
    ASSERT_TRUE(brush->CanDrag());

    // The sponge is dropped on no zone, so nothing is wiped. Taking it is enough to send the
    // waiting brush home.
    app.DragTo<MakeUpCleanerDrag>(corner);
    app.RunFor(1);
    EXPECT_FALSE(brush->CanDrag());
    EXPECT_EQ(brush->Object().Position(), home);
    // A hand below -50 is put away, far under the face at y = 3 and the corner at y = -3.9.
    EXPECT_LT(app.Get<HandController>().Hand().Position().y, -50);
    EXPECT_TRUE(app.Start()->interactable);
    app.TurnPage();
    EXPECT_FALSE(brush);
}

TEST(MakeUp, AColourTappedWhileTheSpongeWipesKeepsTheHand) {
    MakeUpApp app;
    app.Apply<FaceCreamDrag>();
    app.DragTo<MakeUpCleanerDrag>(face);
    // The sponge is still wiping when the colour is tapped. It ends during the waits that follow,
    // and its end must not send away the hand that now holds the brush.
    app.RunFor(0.5);
    app.TapColor<EyeLiner>(1);
    app.RunFor(3);
    ASSERT_TRUE(app.Find<BrushController>()->CanDrag());
    EXPECT_GT(app.Get<HandController>().Hand().Position().y, -50);
}

TEST(MakeUp, OneLipstickIsOpenAtATimeAndStartLeavesThemUsable) {
    MakeUpApp app;
    app.Apply<FaceCreamDrag>();
    app.TurnPage();
    const auto first = app.TapColor<LipstickDrag>(1);
    // Opening the second lipstick closes the first, which can then no longer be dragged and lies
    // in the lower half of the world again.
    const auto second = app.TapColor<LipstickDrag>(4);
    EXPECT_FALSE(first->CanDrag());
    EXPECT_LT(first->Object().Position().y, 0);

    app.DragTo(face, second);
    app.RunFor(2.1);
    // Makes sure that start is clicked in the middle of the stroke. Had the stroke ended already,
    // the check after the click would prove nothing.
    ASSERT_FALSE(app.Level().CanClickLipstick);
    app.Click(app.Start());
    app.RunFor(1);
    EXPECT_TRUE(app.Level().CanClickLipstick);
    EXPECT_TRUE(app.Get<GameData>().GirlDollObj->Find("Lips")->Get<SpriteRenderer>().IsRunning());
}

TEST(MakeUp, AShortLipstickListIsLoggedAndStartDuringATurnGivesInputBack) {
    MakeUpApp app;
    // The table must be changed before the cream, since the book that reads it comes with the
    // cream. Two entries are fewer than the book needs.
    app.Get<MakeUpBlueprint>().Lipstick = R"([{"Id":0,"OffSet":"0|0|0"},{"Id":2,"OffSet":"0|0|0"}])";
    app.Apply<FaceCreamDrag>();
    app.TurnPage();
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr("too few lipsticks")));
    EXPECT_TRUE(app.Find<LipstickDrag>());

    // Input is off while the page turns. Start cuts the turn short, so it has to switch the input
    // on itself.
    app.Swipe(-100);
    ASSERT_FALSE(app.InputIsOn());
    app.Click(app.Start());
    EXPECT_TRUE(app.InputIsOn());
}

TEST(MakeUp, AFaultyCellOfTheMakeUpTableIsToldWithItsPlace) {
    // "5" has one part instead of three, while "1|x|0" has three of which one is no number. Both
    // must be told with the file and the row.
    const std::tuple<std::string MakeUpBlueprint::*, std::string, std::string> cells[] = {
        {&MakeUpBlueprint::Brush1, R"({"Item":"Tool_LinerBrush","OffSet":"5"})",
         "'5' is not 3 numbers joined by '|'\n    At: MakeUpBlueprint.csv, row Brush1"},
        {&MakeUpBlueprint::Lipstick, R"([{"Id":0,"OffSet":"0|0|0"},{"Id":1,"OffSet":"1|x|0"}])",
         "'1|x|0' is not 3 numbers joined by '|'\n    At: MakeUpBlueprint.csv, row Lipstick"},
    };
    for (const auto& [member, cell, message] : cells) {
        MakeUpApp app;
        app.Get<MakeUpBlueprint>().*member = cell;
        app.Apply<FaceCreamDrag>();
        // `Contains` allows for further errors that follow from the faulty cell. `TakeErrors`
        // removes them all, so none is left to fail the test at its end.
        EXPECT_THAT(app.log.TakeErrors(), testing::Contains(HasSubstr(message)));
    }
}

} // namespace
} // namespace Quillaro
