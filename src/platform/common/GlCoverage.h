#pragma once

#include <cstdint>
#include <vector>

#include "platform/Prelude.h"

namespace Platform {

/// Pixels of the screen, row by row, and whether nearer opaque quads cover them.
class Coverage {
public:
    void Reset(PixelSize screen);
    /// The pixels from column and row `first` to before `end`.
    void Cover(PixelSize first, PixelSize end);
    bool Covers(PixelSize first, PixelSize end) const;

private:
    /// Calls `apply` with each word of a row that holds pixels of columns from `first` to before `end`, and
    /// the mask of their bits.
    template <typename Apply>
    static void ForWords(int first, int end, Apply apply);

    int wordsARow = 0;
    std::vector<std::uint64_t> words;
};

} // namespace Platform
