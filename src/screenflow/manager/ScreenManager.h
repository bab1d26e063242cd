/*
 * Declares the manager as a component that subscribes once it is injected and checks the back key
 * on every update. Its state has three parts: the stack with the current and previous presenters,
 * the cache by class, and the loads under way. The signal handlers keep the first two in step with
 * what presenters report.
 */
#pragma once

#include "foundation/assets/IGameAssets.h"
#include "foundation/logging/ILogService.h"
#include "screenflow/manager/IScreenManager.h"

namespace Brevant {

/// Lives as long as the app, and follows the signals that presenters fire as they open, close and die.
class ScreenManager final : public Component, public IScreenManager, public IDisposable {
public:
    using IScreenManager::GetScreen;
    Task<Ref<IScreenPresenter>> GetScreen(const TypeInfo& type) override;
    Task<> CloseCurrentScreen() override;
    void CloseAllScreen() override;
    Task<> CloseAllScreenAsync() override;
    void CleanUpAllScreen() override;
    const Reactive<Ref<IScreenPresenter>>& CurrentActiveScreen() const override { return currentActiveScreen; }

    /// From now on the back key does nothing.
    void DisableBackToClose() { enableBackToClose = false; }
    // Only the subscriptions end here; the stack and the cache are left as they are.
    void Dispose() override { subscriptions.Reset(); }

private:
    // Init uses signalBus, which is there only after injection, so it cannot run in the
    // constructor.
    void OnInjected() override { Init(); }
    void Update() override;
    void PlaceOnRoot(IScreenPresenter& presenter) override;

    void Init();
    Task<Ref<IScreenPresenter>> InstantiateScreen(const TypeInfo* type);
    std::vector<Task<>> StartClosingAll();
    void RevealTop();
    Ref<SceneObject> RootOf(const IScreenPresenter& presenter) const;

    void OnShowScreen(const ScreenShowSignal& signal);
    void OnCloseScreen(const ScreenCloseSignal& signal);
    void OnManualInitScreen(const ManualInitScreenSignal& signal);
    void OnDestroyScreen(const ScreenSelfDestroyedSignal& signal);
    void OnPopupBlurBgShowed();

    static bool CheckScreenIsPopup(const IScreenPresenter& presenter);
    static bool CheckPopupIsOverlay(const IScreenPresenter& presenter);
    static void QuitApplication();

    /// Bottom first.
    std::vector<Ref<IScreenPresenter>> activeScreens;
    // Empty for a moment between the closing of the top and the reveal of the next.
    Reactive<Ref<IScreenPresenter>> currentActiveScreen;
    // What was current at the last show, unless it has since been closed by its successor,
    // destroyed or forgotten.
    Ref<IScreenPresenter> previousActiveScreen;
    // A key may map to an empty Ref, so test the value and not just the key.
    OrderedMap<const TypeInfo*, Ref<IScreenPresenter>> typeToLoadedScreenPresenter;
    // May also hold finished loads, until the next GetScreen that misses the cache.
    std::map<const TypeInfo*, Task<Ref<IScreenPresenter>>> typeToPendingScreen;
    Injected<SignalBus> signalBus;
    Injected<ILogService> logService;
    Injected<IGameAssets> gameAssets;
    bool enableBackToClose = true;
    Scope subscriptions;

    DESCRIBE(ScreenManager, (Component, IScreenManager, IDisposable), signalBus, logService, gameAssets)
};

} // namespace Brevant
