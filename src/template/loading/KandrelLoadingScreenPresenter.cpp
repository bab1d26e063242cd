/*
 * Runs the start-up loads and then changes to the next scene. BindData starts Run, which waits for
 * the audio pool, the preload hook, the app-open ad and the data together, then loads the next
 * scene without activating it. TrackProgress counts steps in loadingSteps as work is registered,
 * and AddProgress turns finished ones into the bar's value. Enter does the last part without the
 * presenter.
 */
#include "template/loading/KandrelLoadingScreenPresenter.h"

#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "foundation/sound/AudioService.h"
#include "screenflow/presenters/ScreenExtensions.h"
#include "screenflow/scenes/SceneDirector.h"

namespace Kandrel {

namespace {

constexpr int pooledAudioSources = 3;
constexpr double appOpenGraceSeconds = 0.5;

/// The activation destroys the presenter, so this belongs to the signal bus, which lives as long as the app.
Task<> Enter(SignalBus& signalBus, SceneInstance scene, IGameAssets& gameAssets, KandrelAdServiceWrapper& adService) {
    // Read before the activation, after which the active scene is a different one.
    const std::string loadingScene = World::Current().ActiveScene().Name();
    co_await scene.ActivateAsync();
    signalBus.Fire(FinishLoadingNewSceneSignal{});
    gameAssets.UnloadUnusedAssets(loadingScene);
    adService.ShowBannerAd();
}

} // namespace

void KandrelLoadingScreenPresenter::OnViewReady() {
    KandrelBaseScreenPresenter::OnViewReady();
    OpenViewAsync();
}

Task<> KandrelLoadingScreenPresenter::BindData() {
    loadingSteps = 1;
    loadingProgress = 0;
    // Not awaited, so Run has to catch its own errors and show them.
    Run();
    return {};
}

Task<> KandrelLoadingScreenPresenter::Run() {
    try {
        World& world = World::Current();
        SceneObject& poolContainer = world.Create("objectPoolContainer");
        // The persistent scene keeps the pooled audio sources alive when the loading scene goes.
        world.MoveToScene(poolContainer, world.PersistentScene());

        co_await WhenAll(
            {TrackProgress(pools->CreatePool(AudioService::AudioSourceKey, pooledAudioSources, poolContainer)),
             Preload(), TrackProgress(WaitForAppOpenAd()), LoadData()});
        // A saved game that could not be opened must not be played over: the notice board closes the game.
        if (CurrentDevice().preferences.IsRefused())
            co_return;
        co_await OnLoadingCompleted();
        co_await LoadNextScene();
    } catch (...) {
        logger->Error("The app cannot start: " + Log::MessageOf(std::current_exception()));
        View->ShowFailure();
    }
}

Task<> KandrelLoadingScreenPresenter::WaitForAppOpenAd() {
    // Gives up after the ad's loading time plus half a second: with 5 s the wait ends after 5.5 s,
    // ad or no ad.
    return WaitUntil([&ads = *adService, began = Calendar::UtcNow()] {
        return ads.IsShowedFirstOpen() ||
               TotalSeconds(Calendar::UtcNow() - began) > ads.LoadingTimeToShowAOA() + appOpenGraceSeconds;
    });
}

Task<> KandrelLoadingScreenPresenter::LoadData() {
    // Subscribed before the load begins, or its first signals could be missed.
    TrackProgress<LoadBlueprintDataProgressSignal>();
    TrackProgress<ReadBlueprintProgressSignal>();
    // The records go first: what follows the tables' load expects the stored state.
    co_await WhenAll({LoadUserData(), LoadBlueprint()});
    co_await OnBlueprintAndUserDataLoaded();
}

Task<> KandrelLoadingScreenPresenter::LoadBlueprint() {
    co_await blueprints->LoadBlueprint();
    co_await OnBlueprintLoaded();
}

Task<> KandrelLoadingScreenPresenter::LoadUserData() {
    co_await TrackProgress(userDataManager->LoadUserData());
    co_await OnUserDataLoaded();
}

Task<> KandrelLoadingScreenPresenter::LoadNextScene() {
    SceneDirector::CurrentSceneName() = NextSceneName();
    signalBus.Fire(StartLoadingNewSceneSignal{});
    const SceneInstance scene = co_await TrackProgress(LoadSceneAsync());
    co_await View->CompleteLoading();
    Enter(signalBus, scene, *gameAssets, *adService);
}

SceneHandle KandrelLoadingScreenPresenter::LoadSceneAsync() {
    // The last argument keeps the scene from activating, so that the bar can fill up first.
    return gameAssets->LoadSceneAsync(NextSceneName(), LoadSceneMode::Single, false);
}

void KandrelLoadingScreenPresenter::AddProgress(float steps) {
    loadingProgress += steps;
    // With the default hooks six steps are tracked, so loadingSteps ends at 7 and the bar stands
    // at 6/7, about 86 percent, until CompleteLoading.
    View->SetProgress(loadingProgress / static_cast<float>(loadingSteps));
}

void KandrelLoadingSceneInstaller::InstallBindings(Container& container) {
    BaseSceneInstaller::InstallBindings(container);
    ExtensionMethod::InitScreenManually<KandrelLoadingScreenPresenter>(container);
}

} // namespace Kandrel
