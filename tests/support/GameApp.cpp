/*
 * Launches the whole game on a test machine and leads it by touches to the point where a test
 * begins. The machine is set up first, then the launch runs until the main scene is there. Later
 * steps go through `WaitFor`, which runs the game until a condition holds and otherwise throws
 * with the current state in its message.
 */
#include "support/GameApp.h"

#include "apps/launch/Launch.h"
#include "engine/core/Json.h"
#include "game/config/DataConfig.h"
#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "platform/common/SqlitePreferences.h"
#include "platform/sdk/local/PlaceholderCard.h"

namespace Testing {

using namespace Engine;

namespace {

// An empty `dataFolder` gives null preferences here; otherwise they are kept in a database in that
// folder, where a later launch finds them.
TestAppSettings Prepare(const GameAppSettings& settings) {
    return {.files = settings.files,
            .registerTypes = Quillaro::Launch::RegisterAllTypes,
            .shippedContent = true,
            .seed = settings.seed,
            .preferences = settings.dataFolder.empty() ? nullptr : Platform::OpenSqlitePreferences(settings.dataFolder),
            .dataFolder = settings.dataFolder};
}

} // namespace

GameApp::GameApp(const GameAppSettings& settings) : TestApp(Prepare(settings)) {
    machine.window.size = settings.size;
    SetOnline(settings.online);
    Quillaro::Launch::Options options;
    // The launch options take a file, so the values are written to one first. Without values the
    // option stays untouched.
    if (settings.remoteValues)
        options.remoteConfig = data.Write("remote.json", Json::Serialize(*settings.remoteValues));
    Quillaro::Launch::Start(app, options);

    WaitFor("the main scene",
            [] { return static_cast<bool>(World::Current().FindScene(Quillaro::SceneName::MainScene)); });
    // Set only now, because services are resolved from the current scene's container.
    Get<Quillaro::IDataConfig>().IsLandscape = settings.landscape;
}

int GameApp::Coins() {
    return Get<Kandrel::KandrelInventoryDataController>().GetCurrencyValue();
}

void GameApp::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (RunUntil(condition, seconds))
        return;
    // `TryResolve`, since the controller may not be bound yet while the game is loading. Then the
    // message names the loading scene.
    const auto* flow = SceneLoader::Current().CurrentContainer().TryResolve<Quillaro::GameStateController>();
    const Quillaro::IState* state = flow ? flow->CurrentState() : nullptr;
    throw std::runtime_error(
        fmt::format("Waited in vain for {} in {}", what, state ? ShortNameOf(typeid(*state)) : "the loading scene"));
}

void GameApp::Click(const Ref<Button>& button) {
    std::optional<Vector2> point;
    // The condition also stores the point it found, so the tap goes where the button was reachable
    // in that very frame.
    WaitFor(button->Object().Path(), [&] { return (point = EventSystem::FindTapPoint(button->Object())).has_value(); });
    Tap(*point);
}

void GameApp::WatchAd() {
    WaitFor("an ad", Platform::PlaceholderCard::IsScreenTaken);
    for (const auto& card : World::Current().FindAll<Platform::PlaceholderCard>()) {
        // Passes over cards that are gone and those that do not fill the screen.
        if (!card || !card->fullScreen)
            continue;
        // Half a second more than the reward takes: a card with 5 seconds is closed after 5.5.
        RunFor(card->rewardSeconds + 0.5);
        Click(card->close);
    }
}

void GameApp::StartLevel() {
    using namespace Quillaro;
    // A new player picks the second diary in the list; a returning one starts from the home
    // screen.
    if (Get<UserData>().IsFirstTimeOpenGame)
        Click(WaitForScreen<ChooseDiaryScreenPresenter>().ListBtnDiary[1].btnDoll);
    else
        Click(WaitForScreen<HomeScreenPresenter>().BtnStart);
    WaitForScreen<DressUpScreenPresenter>();
    RunFor(1.2);
}

} // namespace Testing
