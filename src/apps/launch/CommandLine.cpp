#include "apps/launch/CommandLine.h"

#include <random>

#include <CLI/CLI.hpp>

namespace Quillaro::Launch {
namespace {

using Platform::NetworkMode;

constexpr int usageError = 2;

/// False when the arguments only asked for help or the version, which has then been printed.
bool Parse(int argc, char** argv, const std::string& description, CommandLine& options) {
    const std::map<std::string, NetworkMode> networkModes{
        {"auto", NetworkMode::Auto}, {"on", NetworkMode::On}, {"off", NetworkMode::Off}};
    std::string network = "auto";

    CLI::App parser(description);
    parser.set_version_flag("--version", "Quillaro " QUILLARO_VERSION);
    parser
        .add_option("--data-dir", options.desktop.dataFolder,
                    "Where the game is saved (default: ~/.local/share/Quillaro)")
        ->option_text("DIR");
    parser
        .add_option("--assets", options.installation.assets, "Templates, scenes and tables to use in place of Assets/")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    parser.add_option("--network", network, "Whether the game takes itself to be online (default: auto)")
        ->check(CLI::IsMember(networkModes))
        ->option_text("auto|on|off");
    parser.add_option("--remote-config", options.launch.remoteConfig, "A JSON file of remote values")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return false;
    }
    options.desktop.network = networkModes.at(network);
    return true;
}

void Run(CommandLine options) {
    if (!exists(options.installation.builtContent / "sprites.json"))
        throw std::runtime_error(fmt::format("The content is missing from {}; ./play builds it",
                                             options.installation.builtContent.string()));
    options.desktop.icon = options.installation.builtContent / "Sprites/AppIcon.png";
    Platform::Desktop desktop(options.desktop);
    Engine::App app(desktop.GetDevice(),
                    {.contentFolders = {options.installation.builtContent, options.installation.assets},
                     .registerTypes = RegisterAllTypes,
                     .seed = std::random_device()()});
    Start(app, options.launch);
    app.Run();
}

} // namespace

int RunOnDesktop(int argc, char** argv, const std::string& description, CommandLine options) {
    try {
        if (Parse(argc, argv, description, options))
            Run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return usageError;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Quillaro::Launch
