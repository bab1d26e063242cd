#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "game/Prelude.h"

namespace Quillaro {

/// One item on a page of a book.
struct BookData {
    /// Its name, which is also its template's address and its key in the item table.
    std::string Item;
    /// From the page's centre, as "x|y|z".
    std::string OffSet;

    DESCRIBE(BookData, (), Item, OffSet)
};

/// One colour on a page of the make-up book.
struct ItemMakeUpData {
    int Id = 0;
    std::string OffSet;

    DESCRIBE(ItemMakeUpData, (), Id, OffSet)
};

/// A page file, as JSON: the items by page number, from 1. Odd pages are left pages.
using BookPages = OrderedMap<int, std::vector<BookData>>;

/// Reads a page file, which must be exactly what the authoring tool writes: pages "1" up to an even number, in order,
/// each a list of objects with "Item" and then "OffSet" (three numbers joined by '|'). Anything else would lose pages
/// or leave the book empty, so it throws `ContentError` with the file, the place and what was expected.
BookPages ReadPageFile(const TextAsset& file);

/// Done lights once this many garments have been put on the doll, so that her book must offer as many.
inline constexpr int garmentsForDone = 2;

/// Why the doll could not be dressed from `pages` until Done lights, if she could not.
std::optional<std::string> WhyUnfinishable(const BookPages& pages);

inline constexpr const char* boyPageFile = "Boy_DressUp";

/// The address of the girl's page file for a row of the level table.
inline std::string PageFileOf(int level) {
    return "DressUp_Level_" + std::to_string(level);
}

} // namespace Quillaro
