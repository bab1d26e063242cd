/*
 * Pins down how colours and vectors are read from and written to text, and which texts are refused
 * with an exception.
 */
#include <gmock/gmock.h>

#include "game/data/GameTables.h"
#include "game/services/VectorConvertHelper.h"
#include "support/LogCapture.h"

namespace Quillaro {
namespace {

TEST(ColorConverter, ReadsHexWithAnyPrefixAndAlphaOnlyFromEightDigits) {
    // Hex 80 is 128, so the channel is 128 / 255, slightly above 0.5.
    constexpr float half = 128 / 255.f;
    // The last text has seven digits: the odd one is ignored and alpha stays 1.
    for (const char* hex : {"FF8000", "#ff8000", "0xFF8000", "FF80001"})
        EXPECT_EQ(ColorConverter::HexToColor(hex), (Color{1, half, 0, 1})) << hex;
    EXPECT_EQ(ColorConverter::HexToColor("FF800080").a, half);
    // Alpha is dropped on writing, even when it is 0.
    EXPECT_EQ(ColorConverter::ColorToHex({1, half, 0, 0}), "FF8000");
    for (const char* hex : {"", "#F80", "FF80GG", "FF-100"})
        EXPECT_THROW(ColorConverter::HexToColor(hex), std::invalid_argument) << hex;
}

TEST(MiscParamColorBlueprint, ACellThatIsMissingOrDoesNotReadIsNamedAndTheMakeUpTakesWhite) {
    Testing::LogCapture log;
    MiscParamColorBlueprint colors;
    colors.Lipstick1 = "pink";
    EXPECT_THAT([&] { colors.GetColorById(ItemType::Lipstick, "1"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("MiscParamColor.csv: Lipstick1:")));
    EXPECT_THROW(colors.GetColorById(ItemType::Lipstick, "7"), std::out_of_range);
    // The strict lookup throws, while this one logs the same complaint and gives the default
    // colour. The log below holds exactly two errors, so the throwing calls add none.
    EXPECT_EQ(colors.GetColorOrWhite(ItemType::Lipstick, "1"), Color{});
    EXPECT_EQ(colors.GetColorOrWhite(ItemType::Lipstick, "7"), Color{});
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("MiscParamColor.csv: Lipstick1: 'pink' is not a colour"),
                                     testing::HasSubstr("MiscParamColor.csv: there is no colour Lipstick7")));
}

TEST(VectorConvertHelper, WritesShortNumbersThatReadBackExactly) {
    using namespace VectorConvertHelper;
    EXPECT_EQ(Vector3ToString({1.35f, -2, 0}), "1.35|-2|0");
    // Neither fraction is a short decimal, and the comparison is exact, so enough digits must be
    // written.
    EXPECT_EQ(ParseStringToVector3(Vector3ToString({1 / 3.f, 1e-7f, 5})), Vector3(1 / 3.f, 1e-7f, 5));
    // Parts after the third are not even parsed.
    EXPECT_EQ(ParseStringToVector3("1|2|3|x"), Vector3(1, 2, 3));
    EXPECT_EQ(QuaternionToString(ParseStringToQuaternion("1|2|3|4")), "1|2|3|4");
    for (const char* text : {"", "1|2", "1||3", "1,5|2|3", "nan|0|0"})
        EXPECT_THROW(ParseStringToVector3(text), std::invalid_argument) << text;
}

} // namespace
} // namespace Quillaro
