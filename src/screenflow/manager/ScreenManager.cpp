/*
 * Makes screen presenters on request, caches one for each class, and keeps a stack of those
 * showing. A request is answered from the cache, from a load already under way, or by a new
 * InstantiateScreen. The stack follows signals: showing puts a presenter on top, while closing or
 * destroying removes it and may reveal the one beneath. Handlers can set off further signals, so
 * state is updated before presenters are called.
 */
#include "screenflow/manager/ScreenManager.h"

#include "engine/App.h"
#include "foundation/utilities/InjectionUtils.h"
#include "screenflow/manager/NotificationPopup.h"

namespace Brevant {
namespace {

/// Keeps a presenter for as long as its view's object: a scene that is being left still shows and works, and no
/// presenter is freed in the middle of its own call.
class PresenterHolder final : public Component {
public:
    // The manager's own stack and cache hold only Refs, so this pointer is what keeps the
    // presenter alive.
    std::shared_ptr<ScreenPresenter> presenter;

    DESCRIBE(PresenterHolder, (Component))
};

// The path serves both as the asset address of a template and as the name to find below the root
// for a view already in the scene.
const std::string& ScreenPathOf(const TypeInfo& type) {
    if (const auto* info = type.FindAttribute<ScreenInfoAttribute>())
        return info->ScreenPath;
    throw std::logic_error(type.name + " has no ScreenInfoAttribute");
}

} // namespace

void ScreenManager::Init() {
    // Deduces the signal type from the handler's parameter, so the two cannot disagree.
    const auto follow = [this]<class Signal>(void (ScreenManager::*handler)(const Signal&)) {
        signalBus->Subscribe<Signal>(subscriptions, std::bind_front(handler, this));
    };
    signalBus->Subscribe<StartLoadingNewSceneSignal>(subscriptions, [this] { CleanUpAllScreen(); });
    follow(&ScreenManager::OnShowScreen);
    follow(&ScreenManager::OnCloseScreen);
    follow(&ScreenManager::OnManualInitScreen);
    follow(&ScreenManager::OnDestroyScreen);
    signalBus->Subscribe<PopupBlurBgShowedSignal>(subscriptions, [this] { OnPopupBlurBgShowed(); });
}

Task<Ref<IScreenPresenter>> ScreenManager::GetScreen(const TypeInfo& type) {
    // The Ref of a presenter that has died is empty and counts as not loaded.
    if (const Ref<IScreenPresenter>& cached = typeToLoadedScreenPresenter[&type])
        return FromResult(cached);
    // Finished loads are swept first. Otherwise a failed one would be returned forever, and a
    // successful one could hand out a presenter that has since gone.
    std::erase_if(typeToPendingScreen, [](const auto& pending) { return pending.second.IsDone(); });
    // Requests made during a load share its task, so that two quick calls do not make two
    // presenters of one class.
    if (const auto pending = typeToPendingScreen.find(&type); pending != typeToPendingScreen.end())
        return pending->second;
    return typeToPendingScreen.insert_or_assign(&type, InstantiateScreen(&type)).first->second;
}

Task<Ref<IScreenPresenter>> ScreenManager::InstantiateScreen(const TypeInfo* type) {
    const std::string& address = ScreenPathOf(*type);
    const AssetHandle<ObjectTemplate> load = gameAssets->LoadAssetAsync<ObjectTemplate>(address);
    // Waits for the load to end either way, so that a failure can be released before the result is
    // read.
    co_await Settled(load);
    if (load.IsFailed())
        gameAssets->ReleaseAsset(address); // Or the next request would be given the same failure.
    const std::shared_ptr<ObjectTemplate> viewTemplate = load.Result();

    // Only now, as the scene and its services may have changed during the load.
    Container& container = InjectionUtils::GetCurrentContainer();
    const std::shared_ptr<ScreenPresenter> presenter = ScreenPresenter::Create(container, *type);
    const Ref<SceneObject> view = container.Instantiate(viewTemplate, RootOf(*presenter));
    view->Add<PresenterHolder>().presenter = presenter;
    // Cached first: the presenter may ask for itself as soon as its view is ready.
    typeToLoadedScreenPresenter[type] = *presenter;
    try {
        // If the view cannot be attached, the cache entry and the object are both removed, so the
        // next request starts afresh.
        presenter->SetView(view->Get<IScreenView>());
    } catch (...) {
        typeToLoadedScreenPresenter.erase(type);
        view->DestroyImmediate();
        throw;
    }
    co_return *presenter;
}

bool ScreenManager::CheckScreenIsPopup(const IScreenPresenter& presenter) {
    return dynamic_cast<const PopupPresenter*>(&presenter) != nullptr;
}

bool ScreenManager::CheckPopupIsOverlay(const IScreenPresenter& presenter) {
    const auto* popup = dynamic_cast<const PopupPresenter*>(&presenter);
    return popup && popup->PopupInfo().IsOverlay;
}

Ref<SceneObject> ScreenManager::RootOf(const IScreenPresenter& presenter) const {
    return CheckPopupIsOverlay(presenter) ? CurrentOverlayRoot : CurrentRootScreen;
}

void ScreenManager::PlaceOnRoot(IScreenPresenter& presenter) {
    presenter.SetViewParent(RootOf(presenter));
}

void ScreenManager::OnShowScreen(const ScreenShowSignal& signal) {
    const Ref<IScreenPresenter> shown = signal.ScreenPresenter;
    // Read before Set replaces the value; the member is also kept for OnPopupBlurBgShowed.
    const Ref<IScreenPresenter> previous = previousActiveScreen = currentActiveScreen.Value();
    currentActiveScreen.Set(shown);
    PlaceOnRoot(*shown);
    // Erasing before appending moves a presenter that is already listed to the top: showing A over
    // [A, B] leaves [B, A], not [A, B, A].
    std::erase(activeScreens, shown);
    activeScreens.push_back(shown);
    if (!previous || previous == shown)
        return;

    if (shown->IsClosePrevious()) {
        // Cleared so that a later blur signal does not hide a presenter that is already closing.
        previousActiveScreen = {};
        previous->CloseViewAsync();
        return;
    }
    previous->OnOverlap();
    // A popup leaves the view beneath visible, at least until OnPopupBlurBgShowed; a full screen
    // hides it at once.
    if (!CheckScreenIsPopup(*shown))
        previous->HideView();
}

void ScreenManager::OnCloseScreen(const ScreenCloseSignal& signal) {
    const Ref<IScreenPresenter> closed = signal.ScreenPresenter;
    // Found out before the erase: closing a presenter lower in the stack must leave the current
    // one alone.
    const bool wasOnTop = !activeScreens.empty() && activeScreens.back() == closed;
    std::erase(activeScreens, closed);
    if (wasOnTop) {
        // RevealTop does nothing while a current presenter is set, so this has to be emptied
        // first.
        currentActiveScreen.Set({});
        RevealTop();
    }
    if (closed)
        closed->SetViewParent(CurrentHiddenRoot);
}

void ScreenManager::RevealTop() {
    // Presenters that died without leaving the stack are now empty Refs, and one of them could be
    // taken for the top.
    std::erase(activeScreens, nullptr);
    if (activeScreens.empty() || currentActiveScreen.Value())
        return;
    const Ref<IScreenPresenter> top = activeScreens.back();
    // One that is still open was merely covered, as by a popup, and only has to become current
    // again. A hidden one has to open its view anew.
    if (top->GetScreenStatus() == ScreenStatus::Opened)
        OnShowScreen({top});
    else if (top->GetScreenStatus() == ScreenStatus::Hide)
        top->OpenViewAsync();
    // Any other is on its way out, and will reveal what lies beneath it.
}

// Adopts a presenter made elsewhere, whose view is looked up below the current root instead of
// being loaded. If its class already has a live presenter, the signal is ignored.
void ScreenManager::OnManualInitScreen(const ManualInitScreenSignal& signal) {
    IScreenPresenter& presenter = *signal.ScreenPresenter;
    if (typeToLoadedScreenPresenter[&presenter.Type()])
        return;
    typeToLoadedScreenPresenter[&presenter.Type()] = presenter;

    const std::string& path = ScreenPathOf(presenter.Type());
    const Ref<SceneObject> view = CurrentRootScreen ? CurrentRootScreen->Find(path) : nullptr;
    if (!view)
        return logService->Error("The " + path + " object may be not instantiated in the RootUICanvas!!!");
    presenter.SetView(view->Get<IScreenView>());
    if (signal.IncludingBindData)
        presenter.BindData();
}

void ScreenManager::OnDestroyScreen(const ScreenSelfDestroyedSignal& signal) {
    const Ref<IScreenPresenter> destroyed = signal.ScreenPresenter;
    if (previousActiveScreen == destroyed)
        previousActiveScreen = {};
    // The entry may by now belong to a newer presenter of the same class, which must stay cached.
    if (typeToLoadedScreenPresenter[&destroyed->Type()] == destroyed)
        typeToLoadedScreenPresenter.erase(&destroyed->Type());
    std::erase(activeScreens, destroyed);
    if (currentActiveScreen.Value() == destroyed) {
        currentActiveScreen.Set({});
        // Not yet: the views beneath may be going with the same scene.
        After(*this, 0, [this] { RevealTop(); }, TimeMode::Unscaled);
    }
}

void ScreenManager::OnPopupBlurBgShowed() {
    if (previousActiveScreen)
        previousActiveScreen->HideView();
}

Task<> ScreenManager::CloseCurrentScreen() {
    return activeScreens.empty() ? Task<>() : activeScreens.back()->CloseViewAsync();
}

std::vector<Task<>> ScreenManager::StartClosingAll() {
    std::vector<Task<>> closes;
    // The stack is emptied before the first close starts. A close signal fired meanwhile then
    // finds nothing on top and reveals nothing, and the loop runs over a vector that no handler
    // can change.
    for (const Ref<IScreenPresenter>& presenter : std::exchange(activeScreens, {})) {
        if (presenter)
            closes.push_back(presenter->CloseViewAsync());
    }
    previousActiveScreen = {};
    currentActiveScreen.Set({});
    return closes;
}

void ScreenManager::CloseAllScreen() {
    StartClosingAll();
}

Task<> ScreenManager::CloseAllScreenAsync() {
    co_await WhenAll(StartClosingAll());
}

void ScreenManager::CleanUpAllScreen() {
    activeScreens.clear();
    previousActiveScreen = {};
    currentActiveScreen.Set({});
    // The cache is moved out first, so that a destroy signal fired during Dispose cannot alter the
    // map being walked. Presenters that are not open are forgotten without being disposed.
    for (const auto& [type, presenter] : std::exchange(typeToLoadedScreenPresenter, {})) {
        if (presenter && presenter->GetScreenStatus() == ScreenStatus::Opened)
            presenter->Dispose();
    }
}

void ScreenManager::Update() {
    if (!enableBackToClose || !Input::Current().GetKeyDown(Key::Escape))
        return;
    // Back closes the top while something lies beneath it: [Home, Shop] closes Shop, and [Home]
    // alone or an empty stack asks about quitting.
    if (activeScreens.size() > 1) {
        Log::Info("Close last screen");
        CloseCurrentScreen();
        return;
    }
    Log::Info("Show popup confirm quit app");
    // The callbacks left out stay empty, so cancelling just closes the popup.
    OpenScreen<NotificationPopupPresenter>({.Title = "Are you sure?",
                                            .Content = "Do you really want to quit?",
                                            .Type = NotificationType::Option,
                                            .OkNoticeAction = QuitApplication});
}

void ScreenManager::QuitApplication() {
    App::Current().Quit();
}

} // namespace Brevant
