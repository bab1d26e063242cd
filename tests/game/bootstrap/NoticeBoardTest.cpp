/*
 * Launches the whole game on preferences that the test controls and follows what the notice board
 * tells the player: a mended save, a refused one and a save that fails while playing. Game wraps
 * the launched app and waits for the board or the main scene by running frames, since both appear
 * some time after the launch.
 */
#include <gtest/gtest.h>

#include "apps/launch/Launch.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "foundation/persistence/IHandleUserDataServices.h"
#include "game/config/GameConstants.h"
#include "support/TestApp.h"
#include "template/feedback/NoticeBoard.h"

namespace Quillaro {
namespace {

using Engine::Preferences;

/// A disk that fills and empties on demand.
class Disk final : public Preferences {
public:
    using Preferences::Preferences;

    bool isFull = false;

private:
    // Accepts the changes while there is room. The second text of the failure is the one that the
    // board is expected to show.
    void Store(const Changes& /*changes*/) override {
        if (isFull)
            throw Failure("Cannot save to prefs.db: database or disk is full", "Your game cannot be saved.");
    }
};

struct Game {
    explicit Game(std::shared_ptr<Preferences> preferences)
        : app({.registerTypes = Launch::RegisterAllTypes,
               .shippedContent = true,
               .preferences = std::move(preferences)}) {
        Launch::Start(app.app, {});
    }

    Engine::Ref<Kandrel::NoticeBoard> Board() { return Engine::World::Current().FindAll<Kandrel::NoticeBoard>().at(0); }
    bool IsTold(std::string_view text) {
        return app.RunUntil([&] { return Board()->IsShowing() && Board()->txtNotice->text == text; }, 10);
    }
    void PressOk() {
        // A screen still sliding in holds every touch until it is in place.
        std::optional<Engine::Vector2> point;
        // Each try stores the point it found, so the tap lands where the button was in the last
        // frame run. A failed ASSERT leaves only this method, not the test that called it.
        ASSERT_TRUE(app.RunUntil(
            [&] { return (point = Engine::EventSystem::FindTapPoint(Board()->btnOk->Object())).has_value(); }, 5));
        app.Tap(*point);
        app.Step();
    }
    bool IsInMainScene() {
        return app.RunUntil([] { return static_cast<bool>(Engine::World::Current().FindScene(SceneName::MainScene)); },
                            30);
    }

    Testing::TestApp app;
};

TEST(NoticeBoard, TellsOfAMendedSaveAndTheGameGoesOn) {
    Game game(std::make_shared<Preferences>(Preferences::Values{}, std::vector<Preferences::Notice>{{"Mended."}}));
    ASSERT_TRUE(game.IsTold("Mended."));
    game.PressOk();
    game.app.Step();
    EXPECT_FALSE(game.Board()->IsShowing());
    EXPECT_TRUE(game.IsInMainScene());
}

TEST(NoticeBoard, AGameThatCannotBeOpenedIsNotPlayedAndOkClosesIt) {
    Game game(std::make_shared<Preferences>(Preferences::Values{},
                                            std::vector<Preferences::Notice>{{"Cannot open.", /*isRefusal=*/true}}));
    ASSERT_TRUE(game.IsTold("Cannot open."));
    // Passes only after the whole wait has run out, so the main scene had every chance to appear.
    EXPECT_FALSE(game.IsInMainScene());
    game.PressOk();
    EXPECT_TRUE(game.app.app.HasQuit());
}

TEST(NoticeBoard, AFailedSaveIsToldOnceAndTheNextSaveHoldsEverything) {
    const auto disk = std::make_shared<Disk>();
    Game game(disk);
    ASSERT_TRUE(game.IsInMainScene());
    auto& records = Engine::SceneLoader::Current().AppContainer().Resolve<Brevant::IHandleUserDataServices>();
    disk->isFull = true;
    // Two failures in a row: both must reach the log, yet after one OK the board has to stay
    // closed.
    for (int save = 0; save < 2; ++save) {
        records.SaveAll();
        game.app.Step();
    }
    EXPECT_EQ(game.app.log.TakeErrors().size(), 2u);
    ASSERT_TRUE(game.IsTold("Your game cannot be saved."));
    game.PressOk();
    game.app.RunFor(1);
    EXPECT_FALSE(game.Board()->IsShowing());

    disk->isFull = false;
    records.SaveAll();
    // The key has to be committed by this save, although the two before it were thrown out.
    EXPECT_TRUE(disk->Committed().contains("LD-KandrelUserLevelData"));
}

} // namespace
} // namespace Quillaro
