/*
 * Plays the game for a number of levels from the command line and prints the outcome as one JSON
 * object. The parser fills the options that set up a Table; the referee and the two optional
 * measuring classes subscribe to its frames, so they work whenever time passes there. Play then
 * alternates random gestures with the player's moves until the levels are done, the game closes or
 * patience runs out. After a run, the exit code is a success only when Play finished and the table
 * counted no errors.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "playtest/Monkey.h"
#include "playtest/Referee.h"

namespace Quillaro::Playtest {
namespace {

/// Of the player's own time in one phase: several times what the longest takes.
constexpr double patienceSeconds = 300;

// The parser keeps references to the fields, so `options` must outlive the parse. A field whose
// option is not given keeps the value it had.
void AddOptions(CLI::App& parser, Options& options) {
    parser.add_option("--levels", options.levels, "How many more levels to play (default: 1)")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    parser.add_option("--seed", options.seed, "The same seed replays the same run (default: 1)")->option_text("S");
    parser.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: a temporary folder)")
        ->option_text("DIR");
    parser
        .add_option("--assets", options.installation.assets, "Templates, scenes and tables to use in place of Assets/")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    // "720x1280" is split at the x into 720 and 1280, and the range check applies to both numbers,
    // so neither is zero when PictureUses divides by the height that it derives from them.
    parser
        .add_option_function<std::pair<int, int>>(
            "--size", [&](const std::pair<int, int>& size) { options.size = {size.first, size.second}; },
            "The screen, in pixels (default: 720x1280)")
        ->delimiter('x')
        ->check(CLI::Range(100, 8000))
        ->option_text("WxH");
    parser.add_option("--shots", options.shotsFolder, "Write a numbered picture of each phase there")
        ->option_text("DIR");
    parser.add_option("--monkey", options.monkey, "Random gestures to spread through the run")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    parser
        .add_option("--draw", options.drawEvery,
                    "Draw one frame in N with OpenGL, and report each phase's processor and clock time a drawn frame")
        ->check(CLI::NonNegativeNumber)
        ->option_text("N");
    parser
        .add_option("--uses", options.usesFile,
                    "Write the most screen pixels that a texel of each picture covered, on the largest screen")
        ->option_text("FILE");
    parser.add_flag("--verbose", options.verbose, "Print every touch, every slow frame and the game's whole log");
}

/// The time a drawn frame of each phase takes.
class PhaseTimes final : public Owner {
public:
    explicit PhaseTimes(Table& table) : table(table) { table.framed.Subscribe(*this, &PhaseTimes::Watch); }

    /// As JSON members.
    std::string Json() const {
        // The member pointer picks which of the two totals to average. The division is never by
        // zero, because Watch counts a frame as soon as it creates an entry: 3 frames with 12 ms
        // in all give 4.00.
        const auto each = [&](double Sum::* time) {
            std::vector<std::string> members;
            members.reserve(sums.size());
            for (const auto& [phase, sum] : sums)
                members.push_back(fmt::format(R"("{}": {:.2f})", boost::describe::enum_to_string(phase, ""),
                                              sum.*time / static_cast<double>(sum.frames)));
            return fmt::format("{{{}}}", fmt::join(members, ", "));
        };
        return fmt::format(R"("processor_ms": {}, "clock_ms": {})", each(&Sum::processor), each(&Sum::clock));
    }

private:
    struct Sum {
        long frames = 0;
        double processor = 0;
        double clock = 0;
    };

    void Watch() {
        // Frames that were not drawn have no times, and counting them would pull the averages
        // down.
        if (!table.drawn)
            return;
        Sum& sum = sums[CurrentPhase()];
        ++sum.frames;
        sum.processor += table.drawn->processorMs;
        sum.clock += table.drawn->clockMs;
    }

    const Table& table;
    std::map<Phase, Sum> sums;
};

/// How large each picture file was drawn, scaled to the largest screen that the game is made for: 1440 pixels tall,
/// a window maximised on a 1440p monitor, or full screen there. The world and the interface grow with the screen's
/// height, or with its width on a screen narrower than 9:16.
class PictureUses final : public Owner {
public:
    static constexpr float largestScreenHeight = 1440;

    // The scale follows the smaller of the height and 16/9 of the width. Screens of 720x1280 and
    // 720x1600 both give 1280, so both scale by 1440 / 1280 = 1.125.
    PictureUses(Table& table, PixelSize screen)
        : table(table), toLargest(largestScreenHeight / std::min(float(screen.y), float(screen.x) * 16 / 9)) {
        table.framed.Subscribe(*this, &PictureUses::Watch);
    }

    /// A JSON object of address to screen pixels a texel and the phase that drew it so.
    std::string Json() const {
        std::vector<std::string> members;
        members.reserve(most.size());
        for (const auto& [address, use] : most)
            members.push_back(fmt::format(R"(  "{}": [{:.3f}, "{}"])", address, use.pixels,
                                          boost::describe::enum_to_string(use.phase, "")));
        return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
    }

private:
    struct Use {
        float pixels = 0;
        Phase phase{};
    };

    void Watch() {
        if (!table.quads)
            return;
        const Phase phase = CurrentPhase();
        std::size_t firstVertex = 0;
        for (const QuadBatch::Run& run : table.quads->Runs()) {
            const auto vertices = table.quads->Vertices().subspan(firstVertex, run.quadCount * 4);
            // The runs share one vertex list, four vertices a quad. The offset moves on before any
            // run is skipped, or the next run would read the skipped one's vertices.
            firstVertex += vertices.size();
            const float texels = run.texture ? Texture::TexelsPerPixel(run.texture->Size(), vertices) : 0;
            // The negated comparison rejects NaN as well as zero. A run without a texture has 0
            // texels and stops at this first test, before its null texture would be asked for a
            // path.
            if (!(texels > 0) || std::isinf(texels) || run.texture->Path().empty())
                continue;
            // A new entry starts at 0 pixels, so the first use is stored and later ones replace it
            // only when larger. With a scale of 1.125, half a texel per pixel becomes 2.25 pixels
            // a texel.
            if (Use& use = most[run.texture->Path().stem().string()]; toLargest / texels > use.pixels)
                use = {toLargest / texels, phase};
        }
    }

    const Table& table;
    const float toLargest;
    std::map<std::string, Use> most;
};

/// Until the diary lies open after the last level. False when the game got stuck before that.
bool Play(Table& table, const Referee& referee, const Options& options) {
    Player player(table);
    Monkey monkey(table, player, options);
    double patience = patienceSeconds;
    for (Phase phase = player.phase; patience > 0;) {
        if (App::Current().HasQuit()) {
            Report(fmt::format("the game closed in {}", CurrentStateName()));
            return false;
        }
        monkey.Meddle(referee.levelsDone);
        const bool isOwed = monkey.IsOwed(referee.levelsDone);
        const bool isLast = referee.levelsDone >= options.levels;
        // Home counts only once the player's duties there are done, so the run does not end before
        // she has finished with that screen. With `--levels 0` this is the first place where it
        // can end.
        const bool isAtFirstScreen =
            player.phase == Phase::DollChoice || (player.phase == Phase::Home && player.HasDoneDuties());
        if (isLast && !isOwed && isAtFirstScreen)
            return true;

        const double start = table.Seconds();
        // Once the levels are played, or while the monkey is still owed something, she does her
        // duties but stays in the phase.
        player.Move(!isLast && !isOwed);
        // Only time that passes inside her move is charged; the monkey's gestures cost no
        // patience.
        patience -= table.Seconds() - start;
        // A new phase refills the patience. So does a phase where her duties are done and only the
        // monkey keeps her, since that waiting would otherwise count as being stuck.
        if (std::exchange(phase, player.phase) != player.phase || (isOwed && player.HasDoneDuties()))
            patience = patienceSeconds;
    }
    Report(fmt::format("stuck in {}, waiting for {}", CurrentStateName(), player.waitingFor));
    table.Shoot("stuck");
    return false;
}

bool Run(const Options& options) {
    // The measuring classes hold a reference to the table, so it is declared before them and
    // destroyed after them.
    Table table(options);
    Referee referee(table);
    std::optional<PhaseTimes> phaseTimes;
    if (options.drawEvery > 0)
        phaseTimes.emplace(table);
    std::optional<PictureUses> uses;
    if (!options.usesFile.empty())
        uses.emplace(table, options.size);
    const bool isFinished = Play(table, referee, options);
    if (uses)
        std::ofstream(options.usesFile) << uses->Json();
    // Coins and objects are read while the game still runs, before Quit. During loading the coins
    // are not asked for and count as 0.
    const int coins = CurrentPhase() == Phase::Loading ? 0 : Coins();
    const std::size_t objects = World::Current().CountObjects();
    table.Quit();
    Report(fmt::format(R"({{"levels": {}, "coins": {}, "errors": {}, "frames": {}, "frame_ms_p99": {:.3f}, )"
                       R"("frame_ms_max": {:.3f}, "live_objects": {}, "peak_rss_mib": {:.1f}{}}})",
                       referee.levelsDone, coins, table.errors.load(), table.frames.count,
                       table.frames.Percentile(0.99), table.frames.worst, objects, PeakMib(),
                       phaseTimes ? ", " + phaseTimes->Json() : ""));
    return isFinished && table.errors == 0;
}

} // namespace
} // namespace Quillaro::Playtest

int main(int argc, char** argv) {
    using namespace Quillaro::Playtest;
    Options options;
    CLI::App parser("Plays Quillaro by touches alone, without a display and with every ad on.");
    AddOptions(parser, options);
    // On a bad argument or `--help` this macro returns from main with the parser's own exit code,
    // so no game is started.
    CLI11_PARSE(parser, argc, argv);
    try {
        return Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
