#pragma once

#include <benchmark/benchmark.h>

namespace Testing {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

/// Times `work`, and fails the benchmark if it allocates once it has warmed up.
void MeasureWithoutAllocations(benchmark::State& state, const auto& work) {
    work();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = allocations;
    if (allocations > 0)
        state.SkipWithError("It allocates");
}

} // namespace Testing
