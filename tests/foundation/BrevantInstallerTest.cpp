/*
 * Checks three separate services: a configuration asset that looks up settings by type, the build
 * label and frame counter that start out hidden, and the detector that reports device turns. The
 * configuration is read from YAML, the diagnostics are judged by captured pixels, and the detector
 * is fed through the simulated system while a subscriber collects what it publishes.
 */
#include <gmock/gmock.h>

#include "engine/ui/UILabel.h"
#include "foundation/application/DetectRotateOrientation.h"
#include "foundation/config/GameVersion.h"
#include "foundation/config/VykConfig.h"
#include "foundation/diagnostics/Fps.h"
#include "support/FoundationApp.h"

namespace Brevant {
namespace {

using Testing::FoundationApp;

struct DiaryConfig : IGameConfig {
    int pages = 0;
    DESCRIBE(DiaryConfig, (IGameConfig), pages)
};

// The app lives only inside this function, and the returned pointer keeps the configuration alive
// after it. The list is a YAML sequence in which each entry names its type.
std::shared_ptr<VykConfig> ReadConfig(const std::string& list) {
    const Testing::TestApp app({.files = {{"Kit.yaml", "{type: VykConfig, gameConfigs: " + list + "}"}},
                                .registerTypes = [](TypeRegistry& types) { types.Add<VykConfig, DiaryConfig>(); }});
    return AssetDatabase::Current().Load<VykConfig>("Kit");
}

TEST(VykConfig, FindsSettingsUnderTheirExactType) {
    const auto config = ReadConfig("[{type: DiaryConfig, pages: 6}]");
    const Testing::LogCapture log;
    EXPECT_EQ(config->GetGameConfig<DiaryConfig>()->pages, 6);
    // The stored setting derives from IGameConfig, but asking for the base type finds nothing and
    // writes a log line instead of returning the derived one.
    EXPECT_FALSE(config->GetGameConfig<IGameConfig>());
    EXPECT_EQ(log.Count("Don't find any game config with type = IGameConfig"), 1);
}

TEST(VykConfig, RefusesTwoSettingsOfOneType) {
    EXPECT_THROW(ReadConfig("[{type: DiaryConfig}, {type: DiaryConfig}]"), ContentError);
}

TEST(Diagnostics, StayHiddenUntilActivated) {
    FoundationApp app({.files = {{"Build.yaml", "{UILabel: {}, BuildInfoLabel: {}}"}}});
    const Ref<SceneObject> build = app.Instantiate("Build");
    app.Step();
    EXPECT_EQ(build->Get<UILabel>().text, GameVersion::FullInfo);
    EXPECT_FALSE(build->IsActiveSelf());

    // Looks along the first 100 pixels of a row 12 below the top of the screen. A pixel that
    // differs from the one at (300, 300), taken as background, counts as text.
    const auto isTextInCorner = [&] {
        const Pixels frame = app.Capture();
        for (float x = 0; x < 100; ++x) {
            if (FoundationApp::RgbAt(frame, {x, 948}) != FoundationApp::RgbAt(frame, {300, 300}))
                return true;
        }
        return false;
    };
    EXPECT_FALSE(isTextInCorner());
    app.Get<Fps>().Object().SetActive(true);
    app.Step(2);
    EXPECT_TRUE(isTextInCorner());
}

TEST(DetectRotateOrientation, PublishesOnlyTheLatestOfQuickTurns) {
    Testing::TestApp app;
    auto& detector = World::Current().Create("Detector").Add<DetectRotateOrientation>();
    std::vector<DeviceOrientation> seen;
    detector.state.Subscribe(detector, [&](DeviceOrientation orientation) { seen.push_back(orientation); });
    app.machine.system.orientation = DeviceOrientation::FaceUp;
    // FaceUp lasts two steps before the next turn replaces it, too short to be published. Half a
    // second is enough for LandscapeLeft, and the Portrait in the list is the state from before
    // both turns.
    app.Step(2);
    app.machine.system.orientation = DeviceOrientation::LandscapeLeft;
    app.RunFor(0.5);
    EXPECT_THAT(seen, testing::ElementsAre(DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft));
}

} // namespace
} // namespace Brevant
