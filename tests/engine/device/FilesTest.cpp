/*
 * Checks reading zip archives under a size cap and writing files whole. The archive is kept as hex
 * text and turned into bytes by Archive, and each test works in a temporary folder of its own.
 */
#include <gmock/gmock.h>

#include "engine/device/Files.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

/// The folder "t/", "t/a.csv" with "x,y", and "big.bin" with 5000 zeros.
constexpr std::string_view archiveHex =
    "504b03041400000008000000210000000000020000000000000002000000742f0300504b030414000000080000002100cc424bb5050000"
    "000300000007000000742f612e637376abd0a90400504b030414000000080000002100043dfca81700000088130000070000006269672e"
    "62696eedc13101000000c2a04aeb9fce147e4001000000006f03504b010214031400000008000000210000000000020000000000000002"
    "0000000000000000000000800100000000742f504b0102140314000000080000002100cc424bb505000000030000000700000000000000"
    "00000000800122000000742f612e637376504b0102140314000000080000002100043dfca8170000008813000007000000000000000000"
    "000080014c0000006269672e62696e504b050600000000030003009a000000880000000000";

std::string Archive() {
    std::string bytes;
    // Two hex digits make one byte, hence the step of 2.
    for (std::size_t i = 0; i < archiveHex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(archiveHex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(Files, UnpacksWhatIsWantedWithinTheCap) {
    const Testing::TempFolder folder;
    const auto file = folder.Write("a.zip", Archive());
    const auto all = [](std::string_view) { return true; };

    const auto tables = Files::ReadZip(file, [](std::string_view name) { return name.starts_with("t/"); }, 100);
    // The folder entry "t/" passes the filter too, but only files are returned.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].fullName + ':' + tables[0].bytes, "t/a.csv:x,y");
    // The cap counts unpacked bytes of all wanted files together: 3 and 5000 just fit into 5003,
    // and 5002 is one too few.
    EXPECT_EQ(Files::ReadZip(file, all, 5003).size(), 2u);
    EXPECT_THROW(Files::ReadZip(file, all, 5002), std::runtime_error);
    // A zip has its directory at the end, so the first 150 bytes lack it.
    EXPECT_THROW(Files::ReadZip(folder.Write("cut.zip", Archive().substr(0, 150)), all), std::runtime_error);
}

TEST(Files, WritesWholeFilesAndLeavesNothingBehindWhenItCannot) {
    const Testing::TempFolder folder;
    // The folder "new" does not exist yet and is made on the way.
    Files::Write(folder.Path() / "new/file", "abc");
    EXPECT_EQ(Files::Md5OfFile(folder.Path() / "new/file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(Files::Write(folder.Path() / "new", "a folder is in the way"), std::runtime_error);
    // Only "new" is left: the failed write has left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
} // namespace Engine
