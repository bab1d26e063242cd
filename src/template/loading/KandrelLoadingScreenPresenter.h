#pragma once

#include "blueprints/loading/BlueprintReaderManager.h"
#include "blueprints/loading/BlueprintSignals.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "screenflow/manager/BaseSceneInstaller.h"
#include "template/ads/KandrelAdServiceWrapper.h"
#include "template/loading/KandrelLoadingScreenView.h"
#include "template/records/UserDataManager.h"
#include "template/screens/KandrelBasePresenters.h"

namespace Kandrel {

/// Runs the start-up work side by side behind a progress bar, then changes to the next scene. A game derives from it
/// and overrides the hooks; its constructor has only the signal bus to pass on.
class KandrelLoadingScreenPresenter : public KandrelBaseScreenPresenter<KandrelLoadingScreenView> {
public:
    using KandrelBaseScreenPresenter::KandrelBaseScreenPresenter;

    /// Starts the work and returns at once.
    Task<> BindData() override;

protected:
    void OnViewReady() override;

    virtual std::string NextSceneName() const { return "1.MainScene"; }
    virtual Task<> LoadNextScene();
    /// The scene must not activate by itself.
    virtual SceneHandle LoadSceneAsync();
    virtual Task<> OnBlueprintLoaded() { return {}; }
    virtual Task<> OnUserDataLoaded() { return {}; }
    virtual Task<> OnBlueprintAndUserDataLoaded() { return {}; }
    virtual Task<> OnLoadingCompleted() { return {}; }
    /// Runs beside the rest. It is no step of the bar: track what it loads.
    virtual Task<> Preload() { return {}; }

    /// Loads the assets for the next scene, each as a step of the bar.
    template <class T>
    Task<std::vector<std::shared_ptr<T>>> PreloadAssets(std::vector<std::string> keys) {
        const std::vector<AssetHandle<T>> loads = gameAssets->PreloadAsync<T>(NextSceneName(), keys);
        std::vector<Task<>> steps;
        steps.reserve(loads.size());
        for (const AssetHandle<T>& load : loads)
            steps.push_back(TrackProgress(load));
        co_await WhenAll(steps);

        std::vector<std::shared_ptr<T>> assets;
        assets.reserve(loads.size());
        for (const AssetHandle<T>& load : loads)
            assets.push_back(load.Result());
        co_return assets;
    }

    /// Adds a step that is done when the task is.
    template <class T>
    Task<T> TrackProgress(Task<T> task) {
        ++loadingSteps;
        co_await task;
        AddProgress(1);
        co_return task.Result();
    }

    /// Adds a step that follows the signal until that says 1.
    template <IProgressPercent Signal>
    void TrackProgress() {
        ++loadingSteps;
        signalBus.Subscribe<Signal>(*this, [this, reached = std::make_shared<float>()](const Signal& signal) {
            if (*reached < 1)
                AddProgress(signal.Percent() - std::exchange(*reached, signal.Percent()));
        });
    }

    Injected<KandrelAdServiceWrapper> adService;
    Injected<BlueprintReaderManager> blueprints;
    Injected<UserDataManager> userDataManager;
    Injected<IGameAssets> gameAssets;
    Injected<ObjectPoolManager> pools;

private:
    Task<> Run();
    Task<> WaitForAppOpenAd();
    Task<> LoadData();
    Task<> LoadBlueprint();
    Task<> LoadUserData();
    void AddProgress(float steps);

    float loadingProgress = 0;
    /// One more than are tracked, so that the bar is full only when `LoadNextScene` fills it.
    int loadingSteps = 1;

    DESCRIBE(KandrelLoadingScreenPresenter, (KandrelBaseScreenPresenter), adService, blueprints, userDataManager,
             gameAssets, pools)
    ATTRIBUTES(KandrelLoadingScreenPresenter, ScreenInfoAttribute("KandrelLoadingScreenView"))
};

/// For a game without a loading screen of its own.
class KandrelLoadingSceneInstaller final : public BaseSceneInstaller {
public:
    void InstallBindings(Container& container) override;

    DESCRIBE(KandrelLoadingSceneInstaller, (BaseSceneInstaller))
};

} // namespace Kandrel
