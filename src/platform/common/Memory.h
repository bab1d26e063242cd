#pragma once

#include <malloc.h>

namespace Platform {

/// Pictures are large and live only until they are drawn. glibc raises its threshold for mapping a block of its own to
/// the size of the largest one freed, after which pictures come from the heap and stay resident once freed; a fixed
/// threshold hands each one back to the system.
inline void GiveLargeBlocksBack() {
    constexpr int largeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

/// What a level leaves free between the blocks still in use stays resident until something is placed there.
inline void GiveFreeMemoryBack() {
    malloc_trim(0);
}

} // namespace Platform
