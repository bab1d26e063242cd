/*
 * Checks how scenes are replaced, reloaded, combined and unloaded, and what is released on the
 * way. The fixture listens on the signal bus and notes the active scene's name at each signal,
 * which shows on which side of the switch the signal was fired.
 */
#include "screenflow/scenes/SceneDirector.h"

#include "screenflow/SampleScreens.h"

namespace Brevant::Samples {
namespace {

using testing::ElementsAre;

class SceneDirectorTest : public ScreenTest {
protected:
    SceneDirectorTest() {
        // Start signals are expected to name the old scene and finish signals the new one.
        const auto note = [this](const char* what) { signals.push_back(what + World::Current().ActiveScene().Name()); };
        bus.Subscribe<StartLoadingNewSceneSignal>(bus, [=] { note("start in "); });
        bus.Subscribe<FinishLoadingNewSceneSignal>(bus, [=] { note("finish in "); });
    }

    SceneDirector& director = app.Get<SceneDirector>();
    World& world = World::Current();
    std::vector<std::string> signals;
};

TEST_F(SceneDirectorTest, AChangeFreesWhatTheLastSceneLoaded) {
    app.Await(director.LoadSingleSceneFromBuildAsync("Garden"));
    Open<Home>();
    // A weak pointer watches the page without keeping it alive, so its expiry proves that nobody
    // else holds it.
    const std::weak_ptr<ObjectTemplate> page = AssetDatabase::Current().Load<ObjectTemplate>("SamplePage");
    const SceneHandle change = director.LoadSingleSceneAsync("Pond");
    // The old scene is still in use until the change is complete, so its assets must not go
    // earlier.
    EXPECT_FALSE(page.expired());
    app.Await(change);
    EXPECT_TRUE(page.expired());

    // A failed load has announced its start in Pond, but no finish follows.
    EXPECT_THROW(app.Await(director.LoadSingleSceneAsync("Missing")), ContentError);
    EXPECT_THAT(signals, ElementsAre("start in CanvasScene", "finish in Garden", "start in Garden", "finish in Pond",
                                     "start in Pond"));
}

TEST_F(SceneDirectorTest, TheCurrentSceneCanBeLoadedAnew) {
    const Ref<Scene> first = app.Await(director.LoadSingleSceneAsync("Pond")).GetScene();
    // Loading the scene that is already active must create a new one. The extra frames let the old
    // one disappear.
    const Ref<Scene> second = app.Await(director.LoadSingleSceneAsync("Pond")).GetScene();
    app.Step(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(second.TryGet(), &world.ActiveScene());
}

TEST_F(SceneDirectorTest, SeveralScenesOpenTogetherAndUnloadAlone) {
    // The group is announced with one start and one finish, and its first argument becomes the
    // active scene.
    app.Await(director.LoadMultipleSceneAsync("Pond", {"Garden", "Pond"}));
    EXPECT_THAT(signals, ElementsAre("start in CanvasScene", "finish in Pond"));
    EXPECT_TRUE(world.FindScene("Garden"));
    EXPECT_FALSE(world.FindScene("CanvasScene"));

    app.Await(director.UnloadSceneAsync("Garden"));
    EXPECT_FALSE(world.FindScene("Garden"));
    EXPECT_EQ(SceneDirector::CurrentSceneName(), "Pond");
}

} // namespace
} // namespace Brevant::Samples
