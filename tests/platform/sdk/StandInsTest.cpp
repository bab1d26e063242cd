#include "support/StandIns.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/device/Files.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "platform/sdk/local/LocalAnalytics.h"

namespace Platform {
namespace {

class LocalAdsTest : public testing::Test {
protected:
    LocalAdsTest() {
        app.Instantiate("EventSystem");
        // Nothing is loaded before the network has answered.
        app.Await(sdk.FallbackNetwork().Initialize());
    }

    std::shared_ptr<FullScreenAd> Load(AdFormat format) {
        return app.Await(sdk.FallbackNetwork().Load(format, "unit")).ad;
    }

    Testing::TestApp app{{.registerTypes = RegisterSdkTypes, .shippedContent = true}};
    // Built from `app`, so it has to be declared after it; members are made in this order and
    // destroyed in the reverse one.
    Testing::StandIns sdk{app};
    Scope scope;
};

TEST_F(LocalAdsTest, AFullScreenAdTakesAllInputAndGivesItBack) {
    const Input& game = Input::Current();
    const auto ad = Load(AdFormat::Interstitial);
    // The finger is already down when the ad appears. The game must see that touch cancelled, or
    // it would wait for a release that never reaches it.
    app.Press({10, 10});
    ad->Show();
    app.Step();
    ASSERT_EQ(game.TouchCount(), 1);
    EXPECT_EQ(game.Touches().front().phase, TouchPhase::Canceled);
    app.Release();

    app.Press({10, 10});
    EXPECT_EQ(game.TouchCount(), 0);
    EXPECT_TRUE(EventSystem::IsOverUi({10, 10}));
    app.Release();
    app.PressKey(Key::Escape);
    EXPECT_FALSE(game.GetKeyDown(Key::Escape));

    sdk.Tap("AdCard_Interstitial/Panel/Close");
    EXPECT_EQ(game.TouchCount(), 0) << "the closing tap must not reach the game";
    app.Press({10, 10});
    EXPECT_TRUE(game.GetMouseButtonDown(0));
}

TEST_F(LocalAdsTest, ASecondAdCannotCoverTheFirst) {
    const auto first = Load(AdFormat::Interstitial);
    const auto second = Load(AdFormat::AppOpen);
    std::string failure;
    second->DisplayFailed.Subscribe(scope, [&](const std::string& message) { failure = message; });
    first->Show();
    second->Show();
    app.Step();
    EXPECT_EQ(failure, "Another ad is on the screen");
    EXPECT_FALSE(sdk.Card(AdFormat::AppOpen));
}

TEST_F(LocalAdsTest, TheCountdownRunsWhileTheGameIsPausedButNotWhileItIsMinimised) {
    const auto ad = Load(AdFormat::Rewarded);
    int rewards = 0;
    ad->RewardEarned.Subscribe(scope, [&] { ++rewards; });
    // A paused game has a time scale of nought, so the countdown must not depend on scaled time.
    Clock::Current().TimeScale = 0;
    ad->Show();
    app.Step();
    // A minute passes as it does for a minimised game and must not count. The five seconds that
    // are really run then earn the reward.
    app.Skip(60);
    EXPECT_EQ(rewards, 0);
    app.RunFor(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(sdk.Card(AdFormat::Rewarded)->Find("Panel/Earned")->IsActiveInHierarchy());
}

TEST(AnalyticsJournal, KeepsWithinItsCapAndOneOlderFileAcrossLaunches) {
    const Testing::TempFolder folder;
    // With its line break each line takes half the cap, so two fill a file. The third, c, moves a
    // and b to the older file; e moves c and d there, and a and b are gone.
    const auto line = [](char letter) { return std::string(AnalyticsJournal::maxBytes / 2 - 1, letter); };
    // A new journal for each line stands for a new launch, so the size has to come from the file
    // itself.
    for (const char letter : {'a', 'b', 'c', 'd', 'e'})
        AnalyticsJournal(folder.Path()).Append(line(letter));

    EXPECT_TRUE(Files::Read(folder.Path() / "analytics.1.jsonl") == line('c') + "\n" + line('d') + "\n");
    EXPECT_TRUE(Files::Read(folder.Path() / "analytics.jsonl") == line('e') + "\n");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 2);
}

TEST(AnalyticsJournal, WarnsOnceWhenItCannotWrite) {
    Testing::LogCapture log;
    const Testing::TempFolder folder;
    folder.Write("file", "");
    // The journal's folder is a plain file here, so nothing can be created in it.
    AnalyticsJournal journal(folder.Path() / "file");
    journal.Append("{}");
    journal.Append("{}");
    EXPECT_EQ(log.Count("Cannot write"), 1);
}

TEST(AnalyticsJournal, RefusesWhatIsNoRegularFileWithoutOpeningIt) {
    const std::map<std::string, std::function<void(const std::filesystem::path&)>> specials{
        {"pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"device", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }}};
    for (const auto& [kind, make] : specials) {
        Testing::LogCapture log;
        const Testing::TempFolder folder;
        AnalyticsJournal journal(folder.Path());
        make(journal.file);
        journal.Append("{}");
        EXPECT_EQ(log.Count("is not a regular file"), 1) << kind;
    }
}

TEST(AnalyticsJournal, GivesWayToTheSaveOnANearlyFullDisk) {
    Testing::LogCapture log;
    const Testing::TempFolder folder;
    AnalyticsJournal journal(folder.Path());
    journal.Append("{}");
    // No disk has this much room, so from here on each one counts as nearly full. Both later lines
    // are dropped, with a single warning.
    journal.roomLeft = std::numeric_limits<std::uintmax_t>::max() / 2;
    journal.Append("{\"late\": 1}");
    journal.Append("{\"later\": 2}");
    EXPECT_TRUE(Files::Read(journal.file) == "{}\n");
    EXPECT_EQ(log.Count("nearly full"), 1);
}

} // namespace
} // namespace Platform
