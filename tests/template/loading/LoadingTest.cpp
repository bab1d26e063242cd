/*
 * Tests the loading screen from its first frame to the opening of the next scene, and its
 * behaviour when a loading task fails. A presenter derived from the real one takes its preload
 * task from a script shared with the test and writes its hook calls back there. The fixture stores
 * a saved level, builds a loading scene with its own installer, launches the app and opens that
 * scene. Each test then completes or fails the preload and watches the bar.
 */
#include "engine/render/Sprite.h"
#include "screenflow/presenters/ScreenExtensions.h"
#include "support/TemplateApp.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/loading/KandrelLoadingScreenPresenter.h"

namespace Kandrel {
namespace {

// Links the test to the presenter, which the container creates. The preload stays pending until
// the test sets a result or an error on it.
struct Script {
    std::vector<std::string> hooks;
    CompletionSource<> preload;
};

class ScriptedLoading final : public KandrelLoadingScreenPresenter {
public:
    ScriptedLoading(SignalBus& signalBus, Script& script, KandrelLevelDataController& levels)
        : KandrelLoadingScreenPresenter(signalBus), script(script), levels(levels) {}

private:
    std::string NextSceneName() const override { return "Stage"; }
    Task<> Preload() override { return script.preload.GetTask(); }
    // Four sprite loads join after loading has begun. With 3 of 4 steps done, for example, the
    // fraction would drop from 0.75 to 3 of 8, or 0.375, and the bar must not follow it back.
    Task<> OnBlueprintAndUserDataLoaded() override {
        script.hooks.push_back(fmt::format("level {} of {}", levels.CurrentLevel(), levels.GetAllLevels().size()));
        // Late steps lower the fraction that is done.
        co_await PreloadAssets<Sprite>({"Icon_Gear", "Icon_Lock", "Icon_Star", "Icon_Home"});
    }
    Task<> OnLoadingCompleted() override {
        script.hooks.emplace_back("completed");
        return {};
    }

    Script& script;
    KandrelLevelDataController& levels;

    DESCRIBE(ScriptedLoading, (KandrelLoadingScreenPresenter))
    ATTRIBUTES(ScriptedLoading, ScreenInfoAttribute("View"))
};

class ScriptedInstaller final : public BaseSceneInstaller {
    // The base bindings go in first, then the presenter is added by hand for the view that is
    // already in the scene.
    void InstallBindings(Container& container) override {
        BaseSceneInstaller::InstallBindings(container);
        ExtensionMethod::InitScreenManually<ScriptedLoading>(container);
    }

    DESCRIBE(ScriptedInstaller, (BaseSceneInstaller))
};

struct Loading : Testing::TemplateTest {
    void SetUp() override {
        settings.loaded = false;
        settings.remoteValues = "{}";
        // Level 7 comes back in the hook text as "level 7 of 6", which shows that saved data and
        // the level table are both loaded when the hook runs. The saved level may lie past the
        // last one in the table.
        settings.preferences =
            std::make_shared<Preferences>(Preferences::Values{{"LD-KandrelUserLevelData", R"({"CurrentLevel":7})"}});
        settings.registerTypes = [](TypeRegistry& types) { types.Add<ScriptedLoading, ScriptedInstaller>(); };
        // Bound by reference, so the presenter sees what the test does to the script, and the test
        // sees the hooks it records.
        settings.install = [this](Container& container) { container.BindReference(script); };
        // The child is called View to match the presenter's screen attribute, and the installer
        // takes the canvas on its own object as the root.
        settings.files["Loading.yaml"] = R"(
children:
  Canvas:
    extends: Kit_Canvas
    RootUICanvas: {}
    ScriptedInstaller: {rootUICanvas: .}
    children:
      View: {extends: KandrelLoadingScreenView}
)";
        Launch();
        const Scene& scene = app->OpenScene("Loading");
        view = scene.Root().GetAllInChildren<KandrelLoadingScreenView>().at(0);
    }

    static bool HasBanner() { return Testing::StandIns::Card(Platform::AdFormat::Banner) != nullptr; }

    Script script;
    Ref<KandrelLoadingScreenView> view;
};

TEST_F(Loading, TheBarFillsWithoutMovingBackAndThenTheNextSceneOpens) {
    const auto& finished = Record<FinishLoadingNewSceneSignal>();
    // Completed before any time runs, so the preload does not hold the bar back in this test.
    script.preload.SetResult();
    std::vector<float> bar;
    bool bannerWhileLoading = false;
    ASSERT_TRUE(app->RunUntil(
        [&] {
            // The view goes away with the loading scene, possibly before the finish signal
            // arrives, so it has to be checked before each reading.
            if (view) {
                bar.push_back(view->LoadingSlider->value);
                bannerWhileLoading |= HasBanner();
            }
            return !finished.empty();
        },
        1.4));

    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(std::pair(bar.front(), bar.back()), std::pair(0.f, 1.f));
    EXPECT_THAT(script.hooks, testing::ElementsAre("level 7 of 6", "completed"));
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Stage");
    // The pool container sits in the persistent scene and so survives the change of scene.
    EXPECT_TRUE(World::Current().PersistentScene().Root().Find("objectPoolContainer"));
    EXPECT_FALSE(bannerWhileLoading);
    // The banner may appear only once loading is over. The extra time also shows that the finish
    // signal is not sent a second time.
    app->RunFor(3);
    EXPECT_TRUE(HasBanner());
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(Loading, ATaskThatFailsPutsAMessageInPlaceOfTheBar) {
    // The preload is still pending, so even after three seconds the bar must not be full, and
    // waiting alone must not count as a failure.
    app->RunFor(3);
    EXPECT_LT(view->LoadingSlider->value, 1);
    EXPECT_FALSE(view->FailureMessage->IsActiveInHierarchy());

    script.preload.SetError(std::make_exception_ptr(std::runtime_error("torn page")));
    app->RunFor(3);
    EXPECT_THAT(app->log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("torn page")));
    // A failure must leave the loading scene open. The lines below use the view, so the test stops
    // here if it is gone.
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->FailureMessage->IsActiveInHierarchy());
    EXPECT_FALSE(view->LoadingSlider->IsRunning());
    EXPECT_THAT(script.hooks, testing::Not(testing::Contains("completed")));
}

} // namespace
} // namespace Kandrel
