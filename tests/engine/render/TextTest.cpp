/*
 * Checks rich text parsing on its own, then the layout built from it. The parsing tests compare
 * code points, scales and colours without an app, while the layout tests hold a TestApp for their
 * whole body. Expected positions come from measured widths, not fixed numbers, so they follow the
 * font's metrics.
 */
#include <gmock/gmock.h>

#include "engine/render/TextBlock.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

/// The text with a bar where a new line starts.
std::string Lines(const TextLayout& layout) {
    std::string lines;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        // Y grows upwards, so a pen lower than the one before means a new line; a newline
        // character stays in the output, ahead of the bar.
        if (i > 0 && layout.characters[i].pen.y < layout.characters[i - 1].pen.y)
            lines += '|';
        lines += static_cast<char>(layout.characters[i].character.code);
    }
    return lines;
}

float WidthOf(std::string text) {
    return TextLayout({.text = std::move(text), .wrap = false}, {}).size.x;
}

// A stray closing tag vanishes and a blank before '>' is accepted, but a tag with a bad value
// stays as text. Each broken UTF-8 byte here becomes U+FFFD.
TEST(RichText, KeepsAsTextWhatIsNoTag) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<color=red>b</color></color>c", U"abc"},
        {"<color=red >a</color >b< /color>", U"ab< /color>"},
        {"1 < 2 > 0 <3", U"1 < 2 > 0 <3"},
        {"<color=#12>x<size=0><size=><size=nan>", U"<color=#12>x<size=0><size=><size=nan>"},
        {"<color=#ff", U"<color=#ff"},
        {"caf\xc3\xa9\r\n\xff\xc3", U"caf\u00e9\n\ufffd\ufffd"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledCharacter& character : ParseRichText(text, 10))
            shown += character.code;
        EXPECT_EQ(shown, expected) << text;
    }
    EXPECT_EQ(ParseRichText("<size=5>", 10, false).size(), 8u);
}

// Sizes are scales of the base 10: 20 gives 2, +5 gives 1.5, and 50% gives 0.5 because it ignores
// the enclosing 20. Colour and size close independently, so e loses red but keeps 1.5.
TEST(RichText, TagsNest) {
    const auto text = ParseRichText(
        "<color=\"red\"><size=20>a<color=#0000ff00><size=50%>b</size></color>c</size><size=+5>d</color>e", 10);
    ASSERT_EQ(text.size(), 5u);
    const Color red{1, 0, 0};
    const std::pair<float, std::optional<Color>> expected[] = {
        {2, red}, {0.5f, Color{0, 0, 1, 0}}, {2, red}, {1.5f, red}, {1.5f, {}}};
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(std::pair(text[i].scale, text[i].color), expected[i]) << i;
}

TEST(TextLayout, WrapsAtBlanksAndSplitsOnlyAWordThatIsTooLong) {
    const Testing::TestApp app;
    // Six letters and a blank wide, so a seventh joined letter no longer fits. Trailing blanks may
    // overhang.
    const Vector2 box(WidthOf("ooo ooo"), 500);
    EXPECT_EQ(Lines({{.text = "ooo ooo   oo\n\no"}, box}), "ooo ooo   |oo\n|\n|o");
    EXPECT_EQ(Lines({{.text = "o oooooooo"}, box}), "o |oooooo|oo");
    EXPECT_EQ(Lines({{.text = "ooo ooo ooo", .wrap = false}, box}), "ooo ooo ooo");
    // Even a box of no width takes one character per line.
    EXPECT_EQ(Lines({{.text = "oo"}, {}}), "o|o");
}

TEST(TextLayout, AlignsKernsAndShrinks) {
    const Testing::TestApp app;
    // Trailing blanks don't count towards the aligned width.
    const TextLayout corner({.text = "Hi  ", .alignment = TextAlignment::BottomRight}, {300, 200});
    EXPECT_NEAR(corner.characters[0].pen.x, 300 - WidthOf("Hi"), 0.01);
    EXPECT_NEAR(corner.characters[0].pen.y, Font::Default()->Descent() * 36 - 200, 0.01);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);

    // Half the width at the default size 36 needs about 18; a minimum of 30 stops the shrinking
    // sooner, and text that fits isn't enlarged.
    const Vector2 box(WidthOf("Wardrobe") / 2, 500);
    const TextLayout shrunk({.text = "Wardrobe", .minFontSize = 10}, box);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.fontSize, 18, 0.2);
    EXPECT_EQ(TextLayout({.text = "Wardrobe", .minFontSize = 30}, box).fontSize, 30);
    EXPECT_EQ(TextLayout({.text = "W", .minFontSize = 10}, box).fontSize, 36);
}

TEST(TextLayout, ShowsWhatIsTypedWhereTheWholeTextWillStand) {
    const Testing::TestApp app;
    // A size tag is read against the label's size, here 36, in the typed part as in the whole.
    const TextLayout typing({.text = "<size=150>Hi</size> th", .unseenTail = "ere"}, {1000, 500});
    const TextLayout whole({.text = "<size=150>Hi</size> there"}, {1000, 500});
    EXPECT_EQ(Lines(typing), "Hi th");
    // Tags take no index, so 4 is the h.
    EXPECT_EQ(typing.characters.back().pen, whole.characters[4].pen);
}

} // namespace
} // namespace Engine
