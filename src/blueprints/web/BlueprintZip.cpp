#include "blueprints/web/BlueprintZip.h"

#include <codecvt>
#include <locale>

#include <boost/algorithm/string/predicate.hpp>

#include "engine/device/Files.h"

namespace Rowvane {
namespace {

/// Spreadsheets also save UTF-16, which a byte-order mark gives away.
std::string ToUtf8(std::string bytes) {
    const bool isLittleEndian = bytes.starts_with("\xFF\xFE");
    if (!isLittleEndian && !bytes.starts_with("\xFE\xFF"))
        return bytes;
    std::u16string units;
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const std::uint8_t first = bytes[at];
        const std::uint8_t second = bytes[at + 1];
        units += static_cast<char16_t>(isLittleEndian ? second << 8 | first : first << 8 | second);
    }
    return std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>().to_bytes(units);
}

} // namespace

RawBlueprints ReadBlueprintZip(const std::filesystem::path& zip, const std::string& fileType) {
    const auto isTable = [&](std::string_view fullName) { return boost::iends_with(fullName, fileType); };
    RawBlueprints texts;
    for (auto& [fullName, bytes] : Files::ReadZip(zip, isTable)) {
        const std::string name = fullName.substr(fullName.find_last_of("/\\") + 1);
        if (!texts.emplace(name, ToUtf8(std::move(bytes))).second)
            throw std::invalid_argument(fmt::format("{} holds two entries named {}", zip.string(), name));
    }
    return texts;
}

} // namespace Rowvane
