/*
 * Times reading and writing JSON objects with many members. A helper generates the text from an
 * ordered map, and the benchmarks prepare their input before the loop, so only the conversion
 * itself is timed. Each size is four times the one before, which makes a cost that grows faster
 * than the input easy to see.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"

using namespace Engine;

namespace {

/// An object of `keys` members such as a file of remote values holds.
std::string ObjectOf(std::int64_t keys) {
    OrderedMap<std::string, std::string> values;
    for (std::int64_t key = 0; key < keys; ++key)
        values.emplace(fmt::format("key_{}", key), std::to_string(key));
    return Json::Serialize(values);
}

// The same text is read into whichever map type is given, so the results of the two registrations
// can be compared directly.
template <class Map>
void ReadingAnObjectOfManyKeys(benchmark::State& state) {
    const std::string text = ObjectOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Deserialize<Map>(text).size());
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(ReadingAnObjectOfManyKeys<std::map<std::string, std::string>>)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(160'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadingAnObjectOfManyKeys<OrderedMap<std::string, Boxed>>)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(160'000)
    ->Unit(benchmark::kMillisecond);

void WritingAMapOfManyKeys(benchmark::State& state) {
    // The values make a round trip through JSON first, which reuses the generator above.
    const auto values = Json::Deserialize<OrderedMap<std::string, std::string>>(ObjectOf(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Serialize(values).size());
}
BENCHMARK(WritingAMapOfManyKeys)->Arg(10'000)->Arg(40'000)->Arg(160'000)->Unit(benchmark::kMillisecond);

} // namespace
