#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/Prelude.h"

namespace Services {

/// The predecessor of `AdPlacement`, whose built-in names have spaces and whose default is called "Default".
struct AdLocation {
    std::string name;

    static const AdLocation Default, Startup, HomeScreen, MainMenu, GameScreen, Achievements, Quests, Pause, LevelStart,
        LevelComplete, TurnComplete, IAPStore, ItemStore, GameOver, Leaderboard, Settings, Quit;

    static AdLocation LocationFromName(std::string name) {
        return name.empty() ? Default : AdLocation{std::move(name)};
    }

    bool operator==(const AdLocation&) const = default;
};

/// A named place in the game where an ad may appear. The empty name is the default placement.
class AdPlacement : public AdLocation {
public:
    AdPlacement() = default;

    static const AdPlacement Default, Startup, HomeScreen, MainMenu, GameScreen, Achievements, LevelStart,
        LevelComplete, TurnComplete, Quests, Pause, IAPStore, ItemStore, GameOver, Leaderboard, Settings, Quit;

    /// Any text is a placement; one not seen before is registered. Main thread only.
    static AdPlacement PlacementWithName(const std::string& name);
    static std::string GetPrintableName(const std::optional<AdPlacement>& placement);
    /// The default placement, then the registered ones.
    static std::vector<AdPlacement> GetAllPlacements();
    /// The named built-in placements, then the others in the order of their first use.
    static std::vector<AdPlacement> GetCustomPlacements();

    const std::string& Name() const { return name; }
    const std::string& ToString() const { return name; }

    // In content a placement is its name. Reading one registers nothing, since files are read on any thread.
    std::string ToText() const { return name; }
    static std::optional<AdPlacement> Parse(std::string_view text) { return AdPlacement(std::string(text)); }

    bool operator==(const AdPlacement&) const = default;

private:
    explicit AdPlacement(std::string name) : AdLocation{std::move(name)} {}
};

namespace AdLocationExtension {
AdPlacement ToAdPlacement(const AdLocation& location);
} // namespace AdLocationExtension

} // namespace Services

template <>
struct std::hash<Services::AdPlacement> {
    std::size_t operator()(const Services::AdPlacement& placement) const {
        return std::hash<std::string>()(placement.Name());
    }
};
