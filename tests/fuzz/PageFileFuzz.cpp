// The dress-up book's page files ("DressUp_Level_3"): JSON of items by page, each with its place as "x|y|z", read as
// the book and the preloader read them.
#include "FuzzApp.h"
#include "engine/core/Json.h"
#include "game/data/BookData.h"
#include "game/services/VectorConvertHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillaro;
    Quillaro::BookPages pages;
    try {
        pages = Engine::Json::Deserialize<BookPages>(Fuzzing::TextOf(data, size));
    } catch (const Engine::Json::Error&) {
        return 0;
    }
    for (const auto& [page, entries] : pages) {
        for (const BookData& entry : entries) {
            try {
                VectorConvertHelper::ParseStringToVector3(entry.OffSet);
            } catch (const std::invalid_argument&) {
            }
        }
    }
    return 0;
}
