/*
 * Opens the leaderboard popup at chosen levels and follows the player's climb from the old rank to
 * the new one. The list holds a model per rank, while a few recycled rows show the part in sight;
 * the player's own row floats above the list as a separate object. Tests compare the models, the
 * visible rows and the floating row frame by frame, then check that closing ends the sound, the
 * scrolling and the count.
 */
#include "support/StockScreenTest.h"
#include "template_screens/home/HomeScreens.h"
#include "template_screens/leaderboard/KandrelLeaderboardPopup.h"

namespace Kandrel {
namespace {

using testing::HasSubstr;

class LeaderboardPopupTest : public Testing::StockScreenTest {
protected:
    /// Opens it over the home screen at `level`, and waits until its list is filled.
    KandrelLeaderBoardPopupPresenter& OpenAtLevel(int level) {
        Launch();
        // The level is selected before the popup opens, because the ranks are worked out from it.
        // The home screen lies underneath, so that closing has something to return to.
        Levels().SelectLevel(level);
        Open<KandrelHomeSimpleScreenPresenter>();
        auto& popup = Open<KandrelLeaderBoardPopupPresenter>();
        view = popup.View;
        return popup;
    }
    KandrelLeaderboardAdapter& List() { return *view->Adapter; }
    /// The floating row of the player, if it is there.
    KandrelLeaderboardItemView* You() {
        // Looked up afresh on each call, because the row is destroyed when the popup closes; do
        // not keep the pointer beyond that.
        const auto rows = view->YourRankerParentTransform->Object().GetAllInChildren<KandrelLeaderboardItemView>();
        return rows.empty() ? nullptr : rows.front().operator->();
    }
    /// Whether that row is in sight right below the floating row.
    bool UnderYou(int index) {
        const Ref<SceneObject> row = List().VisibleItem(index);
        const Vector2 slot = RectTransform::Of(view->YourRankerParentTransform->Object()).WorldRect().Center();
        // A row outside the visible part comes back empty and gives false. Otherwise the two
        // centres must lie less than one unit apart.
        return row && glm::distance(RectTransform::Of(*row).WorldRect().Center(), slot) < 1;
    }
    bool IsOpen() { return static_cast<bool>(Current<KandrelLeaderBoardPopupPresenter>()); }

    /// Every row in sight shows its own model.
    void ExpectRowsShowTheirModels() {
        for (const ItemViewsHolder& row : List().VisibleItems()) {
            const auto& model = List().Models.at(row.itemIndex);
            const auto& cell = row.root->Get<KandrelLeaderboardItemView>();
            ASSERT_EQ(cell.RankText->text, fmt::format("#{}", model.Rank)) << row.itemIndex;
            ASSERT_EQ(cell.NameText->text, model.Name) << row.itemIndex;
            // The player's rows in the list are transparent, because the floating row stands for
            // them.
            ASSERT_EQ(cell.Group->alpha, model.IsYou ? 0 : 1) << row.itemIndex;
        }
    }

    Ref<KandrelLeaderboardPopupView> view;
};

TEST_F(LeaderboardPopupTest, RanksFollowTheLevelAndNeverPassTheBest) {
    Launch();
    auto& popup = Open<KandrelLeaderBoardPopupPresenter>();
    // Levels below 1 get the rank of level 0, and those past the end of the curve stay at 156.
    const std::pair<int, int> ranks[] = {{-3, 68365},  {0, 68365}, {1, 50227}, {2, 46795}, {10, 36110},
                                         {100, 11008}, {200, 156}, {202, 156}, {5000, 156}};
    for (const auto& [level, rank] : ranks)
        EXPECT_EQ(popup.GetRankWithLevel(level), rank) << level;
    EXPECT_EQ(popup.GetBetterThanText(68365),
              "you are better than <color=#2DF2FF><size=120%>33.33%</size ></color > of people");
    EXPECT_THAT(popup.GetBetterThanText(156), HasSubstr(">99.85%<"));
}

TEST_F(LeaderboardPopupTest, AtLevelOneThePlayerClimbsPastAllEighteenThousandRowsAndThePopupClosesItself) {
    OpenAtLevel(1);
    // The models reach from four ranks above the new one to three below the old: 50227 - 4 = 50223
    // to 68365 + 3 = 68368, which makes 18146 rows. The new rank is thus at index 4 and the old
    // one at the size minus 4.
    ASSERT_EQ(List().Models.size(), 18146u);
    EXPECT_EQ(List().Models.front().Rank, 50223);
    EXPECT_EQ(List().Models.back().Rank, 68368);
    EXPECT_TRUE(List().Models.at(4).IsYou);
    const auto& old = List().Models.at(18146 - 4);
    EXPECT_EQ(std::tuple(old.Rank, old.Name, old.IsYou), std::tuple(68365, "You", true));
    EXPECT_EQ(old.CountryFlag->address, "Flag_US");
    std::set<std::string> names;
    for (const auto& row : List().Models | std::views::take(1000))
        names.insert(row.Name);
    // The names need not be unique, only varied and never empty.
    EXPECT_GT(names.size(), 700u);
    EXPECT_FALSE(names.contains(""));
    EXPECT_EQ(std::ranges::count(app->machine.audio.Names(), "sfx_leaderboard"), 1);

    // The list starts four rows above the old rank, under the floating row.
    ASSERT_TRUE(You());
    EXPECT_TRUE(UnderYou(18146 - 4));
    EXPECT_EQ(You()->NameText->text, "You");
    EXPECT_EQ(You()->RankText->text, "#68365");
    EXPECT_EQ(You()->Group->alpha, 1);
    EXPECT_FALSE(You()->FlagImage->Object().IsActiveSelf());
    EXPECT_THAT(view->BetterThanText->text, HasSubstr(">33.33%<"));
    ExpectRowsShowTheirModels();

    // It scrolls in real time, through every stretch of the list, and binds each row it passes to its own model.
    Clock::Current().TimeScale = 0;
    std::vector<int> firstRows;
    int lastRank = 68365;
    // Five seconds at 60 frames each. The rank may pause but must not rise again, and the rows are
    // checked in every frame because they are rebound while scrolling.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        app->Step();
        firstRows.push_back(List().VisibleItems().front().itemIndex);
        const int rank = std::stoi(You()->RankText->text.substr(1));
        ASSERT_LE(rank, lastRank);
        lastRank = rank;
        ExpectRowsShowTheirModels();
    }
    // The first visible row only moves towards the top. More than 30 frames in the middle of the
    // list show that it scrolls there and does not jump.
    EXPECT_TRUE(std::ranges::is_sorted(firstRows, std::greater<>()));
    EXPECT_GT(std::ranges::count_if(firstRows, [](int row) { return row > 1000 && row < 17000; }), 30);
    EXPECT_EQ(firstRows.back(), 0);
    EXPECT_EQ(You()->RankText->text, "#50227");
    // The climb is 68365 - 50227 = 18138 places.
    EXPECT_EQ(You()->RankUpText->text, "18138");
    EXPECT_EQ(You()->RankUpObject->localScale, Vector3(1));
    EXPECT_THAT(view->BetterThanText->text, HasSubstr(">51.02%<"));
    EXPECT_TRUE(UnderYou(4));

    app->RunFor(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(You());
}

TEST_F(LeaderboardPopupTest, AtTheLastLevelOfTheCurveItClimbsEightyFivePlaces) {
    OpenAtLevel(200);
    // The old rank is 241 and the new one 156, so the list runs from 152 to 244, which is 93 rows.
    EXPECT_EQ(List().Models.size(), 93u);
    EXPECT_EQ(List().Models.front().Rank, 152);
    EXPECT_EQ(You()->RankText->text, "#241");
    app->RunFor(5);
    EXPECT_EQ(You()->RankText->text, "#156");
    EXPECT_EQ(You()->RankUpText->text, "85");
}

TEST_F(LeaderboardPopupTest, PastTheCurveThePlayerStaysAtTheBestRank) {
    OpenAtLevel(240);
    // Old and new rank are both 156, leaving only ranks 152 to 159. The popup must still run
    // through with a climb of 0.
    ASSERT_EQ(List().Models.size(), 8u);
    EXPECT_EQ(List().Models.front().Rank, 152);
    EXPECT_EQ(You()->RankText->text, "#156");
    app->RunFor(5);
    EXPECT_EQ(You()->RankText->text, "#156");
    EXPECT_EQ(You()->RankUpText->text, "0");
}

TEST_F(LeaderboardPopupTest, ClosingDuringTheCountStopsEverythingAndAnotherOpeningStartsAfresh) {
    auto& popup = OpenAtLevel(30);
    // Stops in the middle of the climb, with sound, scrolling and count still running.
    app->RunFor(2.5);
    const std::string rank = You()->RankText->text;

    Click(view->CloseButton);
    const std::string share = view->BetterThanText->text;
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(You());
    EXPECT_FALSE(List().IsGliding());
    EXPECT_TRUE(app->machine.audio.Playbacks().back().stopped);
    // Long enough for anything left over from the closed popup to show itself, by changing the
    // text or closing the home screen.
    app->RunFor(8);
    EXPECT_EQ(view->BetterThanText->text, share);
    EXPECT_TRUE(Current<KandrelHomeSimpleScreenPresenter>());

    // The presenter is reused, so state from the interrupted climb could leak into this opening.
    // The rank starts anew, and there is one floating row, not two.
    EXPECT_EQ(&Open<KandrelLeaderBoardPopupPresenter>(), &popup);
    ASSERT_TRUE(You());
    EXPECT_NE(You()->RankText->text, rank);
    EXPECT_EQ(view->YourRankerParentTransform->Object().Children().size(), 1u);

    // A tap beside the panel closes it too.
    app->Tap({10, Vector2(app->machine.window.size).y - 10});
    Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(You());
}

} // namespace
} // namespace Kandrel
