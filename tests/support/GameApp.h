#pragma once

#include "engine/ui/Button.h"
#include "game/config/DataConfig.h"
#include "game/services/ScreenHandler.h"
#include "game/states/GameStateController.h"
#include "support/TestApp.h"

namespace Testing {

struct GameAppSettings {
    /// The saved game lives here: launch again with the same folder after `Quit`. Empty for a game that is not kept.
    std::filesystem::path dataFolder;
    Engine::PixelSize size{720, 1280};
    /// In place of the shipped ones, which leave only the rewarded ads on. Keys that are left out have their defaults.
    std::optional<std::map<std::string, std::string>> remoteValues;
    bool online = true;
    bool landscape = false;
    /// Content that replaces shipped files of the same address.
    std::map<std::string, std::string> files;
    std::uint64_t seed = 1;
};

/// The real game with its real content, launched and run until its main scene has opened. Whatever waits for the game
/// throws when that does not come, and says in which state the game is.
class GameApp : public TestApp {
public:
    explicit GameApp(const GameAppSettings& settings = {});

    /// A service of the main scene or of the app.
    template <class T>
    T& Get() {
        return Engine::SceneLoader::Current().CurrentContainer().Resolve<T>();
    }
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Get<Engine::SignalBus>().Fire(signal);
    }
    template <class State>
    bool IsIn() {
        return Get<Quillaro::GameStateController>().IsIn<State>();
    }
    /// Empty unless it is on top.
    template <class Presenter>
    Engine::Ref<Presenter> Screen() {
        return Get<Quillaro::ScreenHandler>().CurrentActiveScreen().As<Presenter>();
    }
    int Coins();

    void WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds = 60);
    template <class State>
    void WaitForState() {
        WaitFor(Engine::ShortNameOf(typeid(State)), [this] { return IsIn<State>(); });
    }
    /// Until the screen or popup is on top; gives its view.
    template <class Presenter>
    auto& WaitForScreen() {
        WaitFor(Engine::ShortNameOf(typeid(Presenter)), [this] { return static_cast<bool>(Screen<Presenter>()); });
        return *Screen<Presenter>()->View;
    }

    /// Taps the button, once a tap can reach it.
    void Click(const Engine::Ref<Engine::Button>& button);
    /// Waits for a full-screen ad, sits it out and closes it.
    void WatchAd();
    /// From the first screen of any launch into the dress-up phase, by touches, with the camera at rest.
    void StartLevel();
    void SetOnline(bool online) { machine.system.SetNetworkReachable(online); }
    /// Closes the window, which saves the game.
    void Quit() { Send(Engine::WindowEvents::Quit{}); }
};

} // namespace Testing
