#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/App.h"

/// What every program that runs the whole game has in common.
namespace Quillaro::Launch {

struct Options {
    /// A JSON file of remote values; empty for the stand-in's own.
    std::filesystem::path remoteConfig;
    std::string_view firstScene = "0.LoadingScene";
    /// Binds what else the program gives the app's container.
    std::function<void(Engine::Container&)> bindings;
};

/// The types of every layer above the engine, from the bottom up.
void RegisterAllTypes(Engine::TypeRegistry& types);

/// Puts the stand-ins for the phone's services into the app's container and starts the game.
void Start(Engine::App& app, const Options& options = {});

} // namespace Quillaro::Launch
