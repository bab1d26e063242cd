/*
 * Keeps one bit for each pixel, 64 columns to a word, so that rectangles are marked and tested by
 * whole words; `Reset` must size the rows first.
 */
#include "platform/common/GlCoverage.h"

#include <algorithm>

namespace Platform {

void Coverage::Reset(PixelSize screen) {
    wordsARow = (std::max(screen.x, 0) + 63) / 64;
    words.assign(std::size_t(wordsARow) * std::max(screen.y, 0), 0);
}

template <typename Apply>
void Coverage::ForWords(int first, int end, Apply apply) {
    for (int word = first / 64; word * 64 < end; ++word) {
        const int from = std::max(first - word * 64, 0);
        const int to = std::min(end - word * 64, 64);
        // Shifting by 64 is undefined, hence the full mask. Columns 60 to before 70 give bits 60
        // to 63, then bits 0 to 5 of the next word.
        apply(std::size_t(word), (to == 64 ? ~std::uint64_t{} : (std::uint64_t{1} << to) - 1) >> from << from);
    }
}

void Coverage::Cover(PixelSize first, PixelSize end) {
    for (int row = first.y; row < end.y; ++row)
        ForWords(first.x, end.x,
                 [&](std::size_t word, std::uint64_t bits) { words[std::size_t(row) * wordsARow + word] |= bits; });
}

// True for an empty rectangle, where no bit can be missing.
bool Coverage::Covers(PixelSize first, PixelSize end) const {
    bool isCovered = true;
    for (int row = first.y; row < end.y && isCovered; ++row)
        ForWords(first.x, end.x, [&](std::size_t word, std::uint64_t bits) {
            isCovered = isCovered && (words[std::size_t(row) * wordsARow + word] & bits) == bits;
        });
    return isCovered;
}

} // namespace Platform
