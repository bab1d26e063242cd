/*
 * Runs the whole game with the tool's loading scene first, so that a book can be laid out in a
 * window or saved without one. `Run` turns the arguments into launch options and a `ToolSession`,
 * which it binds into the app's container. The session is also the way back: once the app has
 * quit, `Run` looks there for an error before it reports success. Failures travel as exceptions up
 * to `main`, where `ReportFailures` turns them into an exit status.
 */
#include <CLI/CLI.hpp>

#include "apps/launch/CommandLine.h"
#include "engine/core/Log.h"
#include "game/tool/ToolEditor.h"
#include "game/tool/ToolScreen.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillaro;

constexpr const char* description = "Lay out the dress-up book of a level by hand, and write its page file.";
constexpr const char* boyBook = "boy";
/// Of the app's own time, for laying out a book and saving it: far more than it takes.
constexpr double saveSeconds = 120;

/// A data folder for this run alone, so that the player's saved game is never opened.
class ScratchFolder {
public:
    ScratchFolder() {
        // `mkdtemp` writes the name it chose over the six X's, so the pattern has to be a string
        // of our own that can be changed.
        std::string pattern = (fs::temp_directory_path() / "quillaro-author-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error(fmt::format("Cannot make a scratch folder in {}: {}",
                                                 fs::temp_directory_path().string(), std::strerror(errno)));
        path = pattern;
    }
    ~ScratchFolder() {
        // A destructor must not throw, so the overload that reports through an error code is used
        // and a folder that cannot be removed is left behind.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path path;
};

// Filled in two steps: the parser writes the level, the flag and the assets folder, and `Run` sets
// the rest of the options.
struct Arguments {
    std::string level;
    bool save = false;
    Launch::CommandLine options;
};

/// False when only help or the version was asked for, which has then been printed.
bool Parse(int argc, char** argv, Arguments& arguments) {
    CLI::App parser(description);
    parser.set_version_flag("--version", "Quillaro " QUILLARO_VERSION);
    parser.add_option("--level", arguments.level, "The level whose book to lay out, or 'boy' for the boy's book")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& text) {
                // CLI11 takes an empty string as approval and any other text as the error. So '3'
                // and 'boy' pass, while '0' and '-3' are refused.
                const auto number = Engine::ParseAs<int>(text);
                return text == boyBook || (number && *number > 0)
                           ? std::string()
                           : fmt::format("'{}' is neither a level number nor '{}'", text, boyBook);
            },
            "N|boy"))
        ->option_text("N|boy");
    parser.add_flag("--save", arguments.save, "Write the page file as it stands, without a window, and quit");
    parser
        .add_option("--assets", arguments.options.installation.assets,
                    "Templates, scenes, tables and page files to use in place of Assets/")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    return Launch::ParseArguments(parser, argc, argv);
}

int Run(int argc, char** argv) {
    Arguments arguments;
    if (!Parse(argc, argv, arguments))
        return EXIT_SUCCESS;

    // Only what goes wrong is told, in one line where the tool can.
    const Engine::Log::Redirect quiet([](Engine::Log::Level level, std::string_view text) {
        if (level >= Engine::Log::Level::Error)
            fmt::print(stderr, "{}\n", text);
    });
    // Declared before the app runs, so that the folder outlives it and is removed on every way out
    // of `Run`, exceptions included.
    const ScratchFolder data;
    auto session = std::make_shared<ToolSession>();
    // Stays empty for the boy's book, which is how the title and the file name below tell the two
    // cases apart.
    if (arguments.level != boyBook)
        session->level = Engine::ParseAs<int>(arguments.level);
    session->saveAndQuit = arguments.save;

    Launch::CommandLine& options = arguments.options;
    options.desktop.dataFolder = data.path;
    options.desktop.keepPreferences = false;
    options.desktop.network = Platform::NetworkMode::Off;
    options.desktop.title = session->level ? fmt::format("Quillaro: the book of level {}", *session->level)
                                           : std::string("Quillaro: the boy's book");
    options.launch.firstScene = SceneName::ToolLoadingScene;
    // The capture is a copy of the shared pointer, so the app and `Run` work on the same session.
    options.launch.bindings = [session](Engine::Container& container) { container.BindInstance(session); };

    if (arguments.save)
        Launch::RunHeadless(options, saveSeconds);
    else
        Launch::RunInWindow(options);
    // Must come before the message below, or a failed save would be reported as saved.
    if (!session->error.empty())
        throw std::runtime_error(session->error);
    if (arguments.save)
        fmt::print("Saved {}\n", session->level ? PageFileOf(*session->level) : boyPageFile);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    return Quillaro::Launch::ReportFailures([&] { return Run(argc, argv); });
}
