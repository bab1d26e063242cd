/*
 * Reads a program's arguments and runs the app, either in a window or on stepped time.
 * `RunOnDesktop` is the full path: `Parse`, then `RunInWindow`, all inside `ReportFailures`. A
 * program with its own parser calls `ParseArguments` and one of the run functions itself. Both run
 * functions check the content, make the device, build the app on it and call `Start` before the
 * first frame.
 */
#include "apps/launch/CommandLine.h"

#include <random>

#include <CLI/CLI.hpp>

#include "platform/headless/Headless.h"

namespace Quillaro::Launch {
namespace {

using Platform::NetworkMode;

// Differs from `EXIT_FAILURE`, so that a script can tell a wrong argument from a failed run.
constexpr int usageError = 2;

/// False when the arguments only asked for help or the version, which has then been printed.
bool Parse(int argc, char** argv, const std::string& description, CommandLine& options) {
    // Serves both as the list of allowed words and as the translation into a mode.
    const std::map<std::string, NetworkMode> networkModes{
        {"auto", NetworkMode::Auto}, {"on", NetworkMode::On}, {"off", NetworkMode::Off}};
    std::string network = "auto";

    CLI::App parser(description);
    parser.set_version_flag("--version", "Quillaro " QUILLARO_VERSION);
    parser
        .add_option("--data-dir", options.desktop.dataFolder,
                    "Where the game is saved (default: ~/.local/share/Quillaro)")
        ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "it is empty" : ""; }, ""))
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
    if (!ParseArguments(parser, argc, argv))
        return false;
    // Cannot throw: `IsMember` has let through nothing but keys of the map, and the default is one
    // of them.
    options.desktop.network = networkModes.at(network);
    return true;
}

void CheckContent(const Platform::Installation& installation) {
    // One file stands for the whole build, so a folder that is only partly built still passes.
    if (!exists(installation.builtContent / "sprites.json"))
        throw std::runtime_error(
            fmt::format("The content is missing from {}; ./play builds it", installation.builtContent.string()));
}

Engine::AppSettings SettingsOf(const Platform::Installation& installation) {
    // A new seed for each run, so two runs do not make the same random choices.
    return {.contentFolders = {installation.builtContent, installation.assets},
            .registerTypes = RegisterAllTypes,
            .seed = std::random_device()()};
}

} // namespace

bool ParseArguments(CLI::App& parser, int argc, char** argv) {
    try {
        // CLI11 also throws for help and version, as a `CLI::Success`. Those end here; real errors
        // pass through to `ReportFailures`.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return false;
    }
    return true;
}

int RunInWindow(CommandLine options) {
    CheckContent(options.installation);
    options.desktop.icon = options.installation.builtContent / "Sprites/AppIcon.png";
    // Must be declared before the app, which uses its device and so has to be destroyed first.
    Platform::Desktop desktop(options.desktop);
    Engine::App app(desktop.GetDevice(), SettingsOf(options.installation));
    Start(app, options.launch);
    app.Run();
    return desktop.GetDevice().preferences.IsRefused() ? EXIT_FAILURE : EXIT_SUCCESS;
}

void RunHeadless(const CommandLine& options, double seconds) {
    constexpr double frameSeconds = 1.0 / 60;
    CheckContent(options.installation);
    Platform::Headless machine(options.desktop.dataFolder);
    // No real network is looked at here, so `Auto` counts as offline, the same as `Off`.
    machine.system.SetNetworkReachable(options.desktop.network == NetworkMode::On);
    Engine::AppSettings settings = SettingsOf(options.installation);
    // The calendar goes with the stepped time, or waits for a moment of the clock would be over at once.
    const Engine::DateTime now = Engine::Calendar::UtcNow();
    settings.calendar = {now, std::chrono::duration_cast<std::chrono::minutes>(Engine::Calendar::UtcOffsetAt(now))};
    Engine::App app(machine.GetDevice(), settings);
    Start(app, options.launch);
    for (double elapsed = 0; !app.HasQuit(); elapsed += frameSeconds) {
        // Counts stepped time, not real time: a limit of 120 s is about 7,200 frames, however fast
        // they run.
        if (elapsed > seconds)
            throw std::runtime_error(fmt::format("Gave up after {} s of the app's time", seconds));
        Engine::Scheduler::Current().SettleWorkers();
        app.Frame(frameSeconds);
    }
}

int RunOnDesktop(int argc, char** argv, const std::string& description, CommandLine options) {
    // `options` arrives with the caller's defaults, and the parser overwrites just what the
    // arguments name.
    return ReportFailures(
        [&] { return Parse(argc, argv, description, options) ? RunInWindow(options) : EXIT_SUCCESS; });
}

int ReportFailures(const std::function<int()>& program) {
    try {
        return program();
    } catch (const CLI::ParseError& error) {
        // This handler has to stand before the general one, since `CLI::ParseError` is itself a
        // `std::exception` and would otherwise give the wrong status.
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return usageError;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Quillaro::Launch
