// The dress-up book's page files ("DressUp_Level_3"): JSON of items by page, each with its place as "x|y|z", read as
// the book and the preloader read them.
#include "FuzzApp.h"
#include "game/data/BookData.h"
#include "game/services/VectorConvertHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillaro;
    TextAsset file;
    file.text = Fuzzing::TextOf(data, size);
    BookPages pages;
    try {
        pages = ReadPageFile(file);
    } catch (const ContentError&) {
        return 0;
    }
    // What is read is placed: every position must then parse.
    for (const auto& [page, entries] : pages) {
        for (const BookData& entry : entries)
            VectorConvertHelper::ParseStringToVector3(entry.OffSet);
    }
    return 0;
}
