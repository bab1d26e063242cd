/*
 * Replaces the global operator new and delete with malloc and free, counting each thread's
 * allocations so that a benchmark can compare the count around its work.
 */
#include "bench/Allocations.h"

#include <cstdlib>

namespace {

thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t Testing::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
    // requested.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
