#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

/// A settings object kept in `VykConfig`.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;

    DESCRIBE(IGameConfig, ())
};

/// The kit's configuration: who the game is, and one settings object for each subsystem that wants one.
class VykConfig final : public Asset {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/VykConfig";

    const std::string& ConfigVersion() const { return configVersion; }
    const std::string& APIKey() const { return apiKey; }
    const std::string& GameName() const { return gameName; }
    const std::string& GameId() const { return gameId; }

    /// The settings of exactly the type `T`; null, with a line in the log, when there are none.
    template <std::derived_from<IGameConfig> T>
    std::shared_ptr<T> GetGameConfig() const {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }
    template <class T>
    bool HasGameConfig() const {
        return HasGameConfig(typeid(T));
    }
    bool HasGameConfig(std::type_index type) const { return typeToGameConfig.contains(type); }

    /// Rebuilds the lookup, unless the list is empty. Two entries of one type are a `ContentError`.
    void RefreshData();
    void OnLoaded() override { RefreshData(); }

private:
    std::shared_ptr<IGameConfig> Find(std::type_index type) const;

    std::string configVersion;
    std::string apiKey;
    std::string gameName;
    std::string gameId;
    std::vector<std::shared_ptr<IGameConfig>> gameConfigs;
    std::unordered_map<std::type_index, std::shared_ptr<IGameConfig>> typeToGameConfig;

    DESCRIBE(VykConfig, (Asset), configVersion, apiKey, gameName, gameId, gameConfigs)
};

} // namespace Brevant
