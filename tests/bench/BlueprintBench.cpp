/*
 * Times how a generated CSV is parsed into a table nested three deep, where levels hold scenes and
 * scenes hold chats. The text is built once before the timed loop, and one reader parses it again
 * in each iteration. Four sizes feed the complexity estimate, which shows whether the cost grows
 * in step with the rows.
 */
#include <benchmark/benchmark.h>

#include "blueprints/tables/GenericBlueprintReader.h"

namespace Rowvane {
namespace {

struct Chat {
    std::string Id;
    std::string Text;
    Vector3 Offset{};
    DESCRIBE(Chat, (), Id, Text, Offset)
};

struct Act {
    int Scene = 0;
    BlueprintByRow<std::string, Chat> Chats;
    DESCRIBE(Act, (), Scene, Chats)
};

struct Story {
    int Level = 0;
    std::string Title;
    BlueprintByRow<int, Act> Scenes;
    DESCRIBE(Story, (), Level, Title, Scenes)
};

/// Levels of two scenes with five chats each.
std::string StoriesCsv(std::int64_t rows) {
    std::string csv = "Level,Title,Scene,Id,Text,Offset\n";
    for (std::int64_t row = 0; row < rows; ++row) {
        // A level's cells are filled in every tenth row and a scene's in every fifth. Row 5
        // therefore starts ",,1,Line0" and opens scene 1 of level 0, while row 7 starts
        // ",,,Line2".
        csv += row % 10 == 0 ? fmt::format("{},A day out,", row / 10) : ",,";
        csv += row % 5 == 0 ? std::to_string(row / 5 % 2) : "";
        csv += fmt::format(",Line{},\"Well, what a perfect day for a picnic!\",1.5|-2|0\n", row % 5);
    }
    return csv;
}

/// The budget is half a second for 100,000 rows.
void ReadNestedTable(benchmark::State& state) {
    const std::string csv = StoriesCsv(state.range());
    GenericBlueprintReaderByRow<int, Story> stories;
    for (auto _ : state)
        stories.DeserializeFromCsv(csv);
    state.SetItemsProcessed(state.iterations() * state.range());
    state.SetComplexityN(state.range());
}
BENCHMARK(ReadNestedTable)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(400'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace Rowvane
