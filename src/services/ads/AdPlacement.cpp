/*
 * Defines the built-in locations and placements, and keeps a list of the named placements for each
 * app. `PlacementWithName` is the one place where that list grows; the two list getters return
 * copies, so callers can change what they get without touching it. `ToAdPlacement` brings the
 * older `AdLocation` values into the same list.
 */
#include "services/ads/AdPlacement.h"

#include "engine/core/PerApp.h"

namespace Services {

const AdLocation AdLocation::Default{"Default"};
const AdLocation AdLocation::Startup{"Startup"};
const AdLocation AdLocation::HomeScreen{"Home Screen"};
const AdLocation AdLocation::MainMenu{"Main Menu"};
const AdLocation AdLocation::GameScreen{"Game Screen"};
const AdLocation AdLocation::Achievements{"Achievements"};
const AdLocation AdLocation::LevelStart{"Level Start"};
const AdLocation AdLocation::LevelComplete{"Level Complete"};
const AdLocation AdLocation::TurnComplete{"Turn Complete"};
const AdLocation AdLocation::Quests{"Quests"};
const AdLocation AdLocation::Pause{"Pause"};
const AdLocation AdLocation::IAPStore{"IAP Store"};
const AdLocation AdLocation::ItemStore{"Item Store"};
const AdLocation AdLocation::GameOver{"Game Over"};
const AdLocation AdLocation::Leaderboard{"Leaderboard"};
const AdLocation AdLocation::Settings{"Settings"};
const AdLocation AdLocation::Quit{"Quit"};

// Has the empty name, whereas `AdLocation::Default` has the text "Default", so the two defaults
// cannot be matched by name.
const AdPlacement AdPlacement::Default;
const AdPlacement AdPlacement::Startup("Startup");
// Placements are equal when their names are, and these names have underscores where the locations
// above have spaces.
const AdPlacement AdPlacement::HomeScreen("Home_Screen");
const AdPlacement AdPlacement::MainMenu("Main_Menu");
const AdPlacement AdPlacement::GameScreen("Game_Screen");
const AdPlacement AdPlacement::Achievements("Achievements");
const AdPlacement AdPlacement::LevelStart("Level_Start");
const AdPlacement AdPlacement::LevelComplete("Level_Complete");
const AdPlacement AdPlacement::TurnComplete("Turn_Complete");
const AdPlacement AdPlacement::Quests("Quests");
const AdPlacement AdPlacement::Pause("Pause");
const AdPlacement AdPlacement::IAPStore("IAP_Store");
const AdPlacement AdPlacement::ItemStore("Item_Store");
const AdPlacement AdPlacement::GameOver("Game_Over");
const AdPlacement AdPlacement::Leaderboard("Leaderboard");
const AdPlacement AdPlacement::Settings("Settings");
const AdPlacement AdPlacement::Quit("Quit");

namespace {

// Starts with the sixteen named constants and leaves out `Default`, which `GetAllPlacements` puts
// in front. It copies the constants, so it must not be created before they are initialised.
struct Registry {
    std::vector<AdPlacement> sCustomPlacements{
        AdPlacement::Startup,      AdPlacement::HomeScreen,  AdPlacement::MainMenu,      AdPlacement::GameScreen,
        AdPlacement::Achievements, AdPlacement::LevelStart,  AdPlacement::LevelComplete, AdPlacement::TurnComplete,
        AdPlacement::Quests,       AdPlacement::Pause,       AdPlacement::IAPStore,      AdPlacement::ItemStore,
        AdPlacement::GameOver,     AdPlacement::Leaderboard, AdPlacement::Settings,      AdPlacement::Quit};
};

} // namespace

AdPlacement AdPlacement::PlacementWithName(const std::string& name) {
    AdPlacement placement(name);
    std::vector<AdPlacement>& known = PerApp<Registry>().sCustomPlacements;
    // The empty name equals `Default` and is never stored. Asking for a new name twice adds it
    // once, since the second search finds it.
    if (placement != Default && std::ranges::find(known, placement) == known.end())
        known.push_back(placement);
    return placement;
}

// Tells a missing placement from the default one, whose empty name would otherwise leave a gap in
// the text.
std::string AdPlacement::GetPrintableName(const std::optional<AdPlacement>& placement) {
    if (!placement)
        return "null";
    return *placement == Default ? "[Default]" : placement->Name();
}

std::vector<AdPlacement> AdPlacement::GetAllPlacements() {
    std::vector<AdPlacement> all = GetCustomPlacements();
    // Works on the copy, so the registry itself never holds the default.
    all.insert(all.begin(), Default);
    return all;
}

std::vector<AdPlacement> AdPlacement::GetCustomPlacements() {
    return PerApp<Registry>().sCustomPlacements;
}

AdPlacement AdLocationExtension::ToAdPlacement(const AdLocation& location) {
    // Only the default is translated. Other names go in as they are: "Home Screen" keeps its space
    // and is registered apart from "Home_Screen".
    return location == AdLocation::Default ? AdPlacement::Default : AdPlacement::PlacementWithName(location.name);
}

} // namespace Services
