/*
 * Turns the JSON text of a page file into typed pages in two steps: first into ordered raw maps,
 * then into entries checked one by one. The first mismatch throws `Json::Error` with its place,
 * and `ReadPageFile` turns that into a `ContentError` that starts with the file's name.
 * `WhyUnfinishable` works on pages already read and returns its complaint instead of throwing.
 */
#include "game/data/BookData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Json.h"
#include "game/services/VectorConvertHelper.h"

namespace Quillaro {
namespace {

/// Each member held as it stands in the text, so that its name, order and kind can be checked.
using RawPages = OrderedMap<std::string, std::vector<OrderedMap<std::string, Boxed>>>;

[[noreturn]] void Refuse(std::string_view expected, std::string_view place) {
    throw Json::Error(fmt::format("Expected {} at '/{}'", expected, place));
}

std::string TextAt(const OrderedMap<std::string, Boxed>& entry, std::size_t index, std::string_view name,
                   std::string_view place) {
    // The index must be within the entry; `ReadPages` makes sure of that by checking for exactly
    // two members first.
    const auto member = entry.begin() + static_cast<std::ptrdiff_t>(index);
    const auto text = member->second.As<std::string>();
    if (member->first != name || !text)
        Refuse(fmt::format("the text \"{}\" as member {}", name, index + 1), place);
    return *text;
}

bool IsPosition(const std::string& text) {
    try {
        VectorConvertHelper::ParseStringToVector3(text);
    } catch (const std::invalid_argument&) {
        return false;
    }
    // The bars are counted as well as the numbers parsed, so "1|2|3|4", with three bars, is
    // refused whatever the parser makes of it.
    return std::ranges::count(text, '|') == 2;
}

BookPages ReadPages(std::string_view text) {
    const auto raw = Json::Deserialize<RawPages>(text);
    if (raw.empty() || raw.size() % 2 != 0)
        Refuse(fmt::format("pages in pairs (there are {})", raw.size()), "");
    BookPages pages;
    for (int number = 1; const auto& [name, entries] : raw) {
        // Compares text, not numbers, so "01" is refused too. If "3" follows "1", the error
        // expects page "2" at '/3'.
        if (name != std::to_string(number))
            Refuse(fmt::format("page \"{}\"", number), name);
        // Creates the page even when its list is empty, so the pairing of left and right pages
        // holds.
        std::vector<BookData>& page = pages[number++];
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const auto& entry = entries[index];
            const std::string place = fmt::format("{}/{}", name, index);
            if (entry.size() != 2)
                Refuse("an object of \"Item\" and \"OffSet\"", place);
            page.push_back({TextAt(entry, 0, "Item", place), TextAt(entry, 1, "OffSet", place)});
            if (!IsPosition(page.back().OffSet))
                Refuse("three numbers joined by '|'", place + "/OffSet");
        }
    }
    return pages;
}

} // namespace

std::optional<std::string> WhyUnfinishable(const BookPages& pages) {
    // A set, so a garment offered on two pages counts once. The views point into `pages`, which
    // outlives them.
    std::set<std::string_view> garments;
    for (const auto& [number, entries] : pages)
        for (const BookData& entry : entries)
            garments.insert(entry.Item);
    if (std::ssize(garments) >= garmentsForDone)
        return std::nullopt;
    return fmt::format("the book offers {} garment{}, and Done lights only once {} are worn", garments.size(),
                       garments.size() == 1 ? "" : "s", garmentsForDone);
}

BookPages ReadPageFile(const TextAsset& file) {
    const auto* assets = AssetDatabase::TryCurrent();
    const std::string name =
        assets && assets->Contains(file.address) ? assets->FileOf(file.address).filename().string() : file.address;
    try {
        return ReadPages(file.text);
    } catch (const Json::Error& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

} // namespace Quillaro
