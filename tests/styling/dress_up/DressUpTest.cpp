/*
 * Plays the dress-up of a level the way a player does, by taps, swipes and waits, and checks what
 * is worn, what is stored and what the book shows. Most tests give the app a book of known
 * garments, then pick an item, let the hand bring it and drop it on the doll. Taking an item
 * changes the touch state, the camera, the hand and the input together, so tests that end a pick
 * early finish by checking that all of these are back.
 */
#include "engine/core/Json.h"
#include "game/data/BookData.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "styling/StylingApp.h"

namespace Quillaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* dress = "ShirtFull_DaisyDress";
constexpr const char* shirt = "Shirt_RoundCollar";
constexpr const char* skirt = "Pant_StrawberryGingham";
constexpr const char* hair = "Hair_ChestnutWaves";
constexpr const char* locked = "HairAccessory_FlowerCrown";

/// A book of the tests' own, so that rearranging the shipped one breaks nothing.
Testing::GameAppSettings WithBook(std::vector<std::vector<std::string>> pages = {
                                      {dress, shirt}, {skirt, locked}, {hair}, {}}) {
    // Pages are numbered from 1 without gaps, and the size is read before the new page is added,
    // so the first gets key 1. The first garment of a page goes to the upper left and later ones
    // to the lower right; a third on the same page would lie on the second.
    BookPages book;
    for (const auto& names : pages) {
        auto& page = book[static_cast<int>(book.size()) + 1];
        for (const std::string& name : names)
            page.push_back({name, page.empty() ? "-1.35|1.8|0" : "1.35|-1.8|0"});
    }
    return {.files = {{"DressUp_Level_1.txt", Json::Serialize(book)}}};
}

// Checks each thing that a pick changes, since one left behind would block or distort the next:
// the item in the hand, the touch flags, the camera's animator, the hand's place far off the
// screen and the input itself.
void ExpectNothingHeld(StylingApp& app) {
    EXPECT_FALSE(app.Level().ItemModel);
    EXPECT_FALSE(app.Level().IsTouchEnable);
    EXPECT_FALSE(app.Get<GameData>().IsClickItem);
    EXPECT_FALSE(app.Get<CameraController>().animator->IsEnabled());
    EXPECT_EQ(app.Get<HandController>().Hand().Position(), Vector3(-55, -55, 0));
    EXPECT_TRUE(app.InputIsOn());
}

TEST(DressUp, AnOutfitAndSeparatesReplaceEachOtherAndATapTakesOff) {
    StylingApp app(WithBook());
    // Noted before the shirt is worn, so that the check below can tell that it went back to its
    // own place on the page.
    const Vector3 shirtInBook = app.Item(shirt)->Object().Position();
    app.Wear(shirt);
    app.Wear(skirt);
    EXPECT_EQ(app.Stored(ItemType::Shirt), shirt);

    // A full outfit fills the place of both separates, so one drop must clear two slots. The skirt
    // further down does the reverse and pushes the dress out.
    app.Wear(dress);
    EXPECT_THAT(app.Level().ListItemDress, ElementsAre(dress));
    EXPECT_EQ(app.Stored(ItemType::Shirt), "");
    EXPECT_EQ(app.Stored(ItemType::Pant), "");
    EXPECT_EQ(app.Item(shirt)->Object().Position(), shirtInBook);

    app.Wear(skirt);
    EXPECT_THAT(app.Level().ListItemDress, ElementsAre(skirt));
    app.Tap(app.ToScreen(app.Item(skirt)->Object()));
    EXPECT_EQ(app.Stored(ItemType::Pant), "");
    ExpectNothingHeld(app);
}

TEST(DressUp, TheBookWrapsRoundAndLeavesOutWhatIsWorn) {
    StylingApp app(WithBook());
    app.Wear(shirt);
    // Four pages make two spreads, and the index counts spreads. Turning back from the first
    // therefore lands on 2.
    app.TurnPage(100);
    EXPECT_EQ(app.Level().BookDressUpIndex, 2);
    EXPECT_FALSE(app.Item(dress));
    app.Wear(hair);

    // The shirt is on the doll while the second spread is open, so it has no page to return to and
    // is parked far to the right.
    app.Tap(app.ToScreen(Vector2(0, 1)));
    EXPECT_GT(app.Item(shirt)->Object().Position().x, 50) << "taken off while its page is not shown";
    app.TurnPage();
    app.TurnPage();
    // Two turns from the second spread lead to the first and round to the second again. Its left
    // page offers only the hair, which is worn, so the list is empty.
    EXPECT_THAT(app.Level().ListLeft, ElementsAre());
    app.TurnPage();
    EXPECT_EQ(app.Level().ListLeft.size(), 2U);
    // Five are left: the dress and the shirt on the left page, the skirt and the locked crown on
    // the right one, and the hair on the doll. A sixth would be a copy left over from a turn.
    EXPECT_EQ(World::Current().FindAll<ItemDragController>().size(), 5U);
}

TEST(DressUp, AnItemGoesBackEightSecondsAfterTheLastTouch) {
    StylingApp app(WithBook());
    const Vector3 home = app.Item(dress)->Object().Position();
    app.Pick(dress);
    app.RunFor(6);
    // The two touches start the eight seconds anew. Without them the item would be gone by the
    // next check, 13.8 seconds after the pick; with them only 7.8 have passed, and the two seconds
    // after that go over the limit.
    app.Tap(app.ToScreen(Vector2(5.5f, -3)));
    app.Tap(app.ToScreen(app.Item(skirt)->Object()));
    app.RunFor(7.8);
    EXPECT_EQ(app.Level().ItemModel.value().ItemName, dress);
    app.RunFor(2);
    EXPECT_EQ(app.Item(dress)->Object().Position(), home);
    ExpectNothingHeld(app);

    // The first pick left the circle round its start; the second must not count as having come back.
    app.Press(app.ToScreen(app.Item(dress)->Object()));
    app.RunFor(1.5);
    EXPECT_TRUE(app.Level().ItemModel);
    // Held down, the item leaves its start by four units and is brought back to it, which puts it
    // away without waiting for the eight seconds.
    app.Move(app.ToScreen(Vector2(home) + Vector2(4, 0)));
    app.Move(app.ToScreen(home));
    app.RunFor(1.5);
    ExpectNothingHeld(app);
}

TEST(DressUp, AnItemGoesBackWhenTheFingerWasDownOnTheInterfaceAsTheHandCame) {
    StylingApp app(WithBook());
    app.Tap(app.ToScreen(app.Item(dress)->Object()));
    // This finger goes down on the interface before the hand arrives and is still down when the
    // item is taken. After its release the item must still go back by itself, and ten seconds are
    // more than the eight it needs.
    app.Press({100, 1240});
    app.RunFor(1.5);
    ASSERT_TRUE(app.Level().ItemModel);
    app.Release();
    app.RunFor(10);
    ExpectNothingHeld(app);
}

TEST(DressUp, AnAdUnlocksAnItemForGood) {
    // Declared before both apps so that the folder outlives them. The inner block ends the first
    // app before the second starts, so the unlocking can reach the second only through the saved
    // files.
    const Testing::TempFolder saves;
    auto settings = WithBook();
    settings.dataFolder = saves.Path();
    {
        StylingApp app(settings);
        app.Tap(app.ToScreen(app.Item(locked)->Object()));
        // The tap on a locked item must not count as a pick; only after the ad does the same item
        // go to the hand.
        EXPECT_FALSE(app.Get<GameData>().IsClickItem);
        app.WatchAd();
        app.Wear(locked);
        EXPECT_EQ(app.Stored(ItemType::HairAccessory), locked);
        app.Quit();
    }
    StylingApp app(settings);
    app.Pick(locked);
    EXPECT_TRUE(app.Level().ItemModel);
}

TEST(DressUp, ASwipeWhileTheHandIsOnItsWayLetsEverythingGo) {
    StylingApp app(WithBook());
    // A bare tap and not Pick, which would wait until the hand has arrived; the swipe has to come
    // while it is still flying.
    app.Tap(app.ToScreen(app.Item(dress)->Object()));
    app.TurnPage();
    app.RunFor(1);
    ExpectNothingHeld(app);
    EXPECT_FLOAT_EQ(app.Get<CameraController>().GetOthoSize(), 11.5f);
    app.Wear(hair);
    EXPECT_EQ(app.Stored(ItemType::Hair), hair);
}

TEST(DressUp, DoneInTheMiddleOfAWearAndATurnLosesNothing) {
    StylingApp app(WithBook());
    app.Wear(shirt);
    app.Pick(dress);
    app.Drop();
    // Done is clicked straight after the drop, before the 1.6 seconds that Wear allows for it to
    // finish, and the swipe follows half a second later. The dress must still end up both in the
    // list and in its slot.
    app.Click(app.WaitForScreen<DressUpScreenPresenter>().BtnDone);
    app.RunFor(0.5);
    app.TurnPage();
    app.RunFor(1);
    EXPECT_THAT(app.Level().ListItemDress, ElementsAre(dress));
    EXPECT_EQ(app.Stored(ItemType::ShirtFull), dress);
    EXPECT_FALSE(app.Item(shirt));
    EXPECT_FLOAT_EQ(app.Get<CameraController>().GetOthoSize(), 5);
    ExpectNothingHeld(app);
}

TEST(DressUp, TheBoysBookMayGoWhileAnItemIsInTheHand) {
    StylingApp app(WithBook());
    app.Fire(ChangeGameStateSignal{typeid(GamePlayState)});
    app.RunFor(6);
    app.Fire(ChangeGameStateSignal{typeid(DressUpBoyState)});
    app.RunFor(2);
    app.Pick(app.Level().ListLeft.at(0)->name);
    ASSERT_TRUE(app.Level().ItemModel);
    app.Click(app.WaitForScreen<DressUpBoyScreenPresenter>().BtnStartGame);
    app.RunFor(2);
    ExpectNothingHeld(app);
    EXPECT_EQ(Camera::Main()->Object().Position(), Vector3(15, -10, -40));
}

TEST(DressUp, AnItemWithoutATemplateIsLoggedAndLeavesInputOn) {
    auto settings = WithBook();
    // The unknown name stands before the dress on the same page, so finding the dress shows that a
    // bad entry is skipped and the rest of its page is still laid out.
    settings.files["DressUp_Level_1.txt"] = fmt::format(
        R"({{"1":[],"2":[{{"Item":"Gone","OffSet":"0|0|0"}},{{"Item":"{}","OffSet":"0|0|0"}}],"3":[],"4":[]}})", dress);
    StylingApp app(settings);
    EXPECT_THAT(app.log.TakeErrors(), Contains(HasSubstr("DressUp_Level_1.txt: page 2: 'Gone' names no template")));
    EXPECT_TRUE(app.Item(dress));
    EXPECT_FALSE(app.Get<TutorialManager>().IsSpawn());
    app.TurnPage();
    // The errors were taken out above, so this sees only what the turn has logged.
    EXPECT_THAT(app.log.TakeErrors(), testing::IsEmpty());
    ExpectNothingHeld(app);
}

TEST(DressUp, ABookThatIsNotAPageFileIsAContentErrorThatNamesTheFileAndDoneLetsThePlayerOn) {
    struct Case {
        std::string text;
        std::string expected;
        /// The garments that the book shows all the same.
        std::size_t shown = 0;
    };
    // Page keys must run on from 1, so a "4" after "2" is reported at the place where "3" was due.
    // The last two books are well formed but offer fewer than the two garments that Done asks for,
    // which is an error of content all the same.
    for (const auto& [text, expected, shown] :
         std::vector<Case>{{"null", "Expected an object at '/'"},
                           {"[1,2,3]", "Expected an object at '/'"},
                           {R"({"1":[],"2":[],"4":[],"5":[]})", R"(Expected page "3" at '/4')"},
                           {R"({"1":[],"2":[]})", "the book offers 0 garments, and Done lights only once 2 are worn"},
                           {fmt::format(R"({{"1":[{{"Item":"{}","OffSet":"0|0|0"}}],"2":[]}})", dress),
                            "the book offers 1 garment, and Done lights only once 2 are worn", 1}}) {
        SCOPED_TRACE(text);
        auto settings = WithBook();
        settings.files["DressUp_Level_1.txt"] = text;
        StylingApp app(settings);
        const auto& view = app.WaitForScreen<DressUpScreenPresenter>();
        const auto errors = app.log.TakeErrors();
        EXPECT_THAT(errors, testing::AllOf(testing::Not(testing::IsEmpty()),
                                           testing::Each(HasSubstr("DressUp_Level_1.txt: " + expected))));
        EXPECT_EQ(app.Level().ListLeft.size() + app.Level().ListRight.size(), shown);
        // With fewer than two garments on offer the player could never wear enough, so Done has to
        // work here without them. Otherwise a broken book would hold the player in this state for
        // good.
        app.Tap(EventSystem::FindTapPoint(view.BtnDone->Object()).value());
        app.RunFor(3);
        EXPECT_TRUE(app.IsIn<MakeUpState>());
        app.Fire<CanStartGameSignal>();
        app.Click(view.BtnStartGame);
        EXPECT_TRUE(app.IsIn<GamePlayState>());
        EXPECT_THAT(app.log.TakeErrors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Quillaro
