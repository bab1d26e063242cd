/*
 * Breaks styled text into lines, shrinks it to its box, places it and draws its glyphs. Characters
 * are measured once in ems, so trying another font size only changes how many ems fit across the
 * box. TextBlock lays out on demand and keeps two results, one for drawing and one for measuring,
 * each replaced when its settings or box differ.
 */
#include "engine/render/TextBlock.h"

namespace Engine {
namespace {

// Each step halves the range, so eight leave 1/256 of it: from 10 to 36, about 0.1.
constexpr int shrinkSteps = 8;
/// A box made from a measured size must hold the text in spite of rounding.
constexpr float tolerance = 1.0001f;

using Characters = std::span<TextLayout::Placed>;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

/// Widths and heights are in ems.
struct Line {
    // A view into the layout's own characters, which must not be resized while lines are in use.
    Characters characters;
    float width = 0;
    float scale = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vector2 size{};
    bool splitsAWord = false;
};

/// How many characters go on the next line. Blanks at its end hang over the edge.
std::size_t LineLength(Characters rest, float maxWidth, bool& splitsAWord) {
    // How many characters end with the latest space or hyphen; 0 when there was none.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t code = rest[i].character.code;
        if (code == '\n')
            return i + 1;
        width += rest[i].advance;
        // The test on `i` puts at least one character on a line, or BreakLines would never end in
        // a very narrow box. With advances of 1 and a width of 4, "ab cd" overflows at 'd' and
        // breaks after the space, giving 3.
        if (code != ' ' && i > 0 && width > maxWidth) {
            splitsAWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        if (code == ' ' || code == '-')
            lastBreak = i + 1;
    }
    return rest.size();
}

float LineHeight(const Font& font, const Line& line) {
    return (font.Ascent() + font.Descent()) * line.scale;
}

Paragraphs BreakLines(Characters rest, const Font& font, float maxWidth, float lineSpacing) {
    Paragraphs result;
    while (!rest.empty()) {
        Line line{rest.first(LineLength(rest, maxWidth, result.splitsAWord))};
        rest = rest.subspan(line.characters.size());
        float pen = 0;
        for (const TextLayout::Placed& placed : line.characters) {
            pen += placed.advance;
            line.scale = std::max(line.scale, placed.character.scale);
            // Stops at the last visible character, so blanks at the end do not shift centred or
            // right-aligned lines.
            if (!IsBlank(placed.character.code))
                line.width = pen;
        }
        result.size.x = std::max(result.size.x, line.width);
        // Spacing applies between lines only: three lines of 1.2 at a spacing of 1.5 take 1.8 +
        // 1.8 + 1.2 = 4.8.
        result.size.y += LineHeight(font, line) * (rest.empty() ? 1 : lineSpacing);
        result.lines.push_back(line);
    }
    return result;
}

/// The largest size from `smallest` to `largest` that fits, or else `smallest`.
float LargestFitting(float smallest, float largest, const auto& fits) {
    if (fits(largest))
        return largest;
    for (int step = 0; step < shrinkSteps; ++step) {
        // `smallest` only moves up to sizes that fit, so a result above the starting minimum is
        // known to fit.
        const float middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

} // namespace

TextLayout::TextLayout(const TextSettings& settings, Vector2 box) : fontSize(settings.fontSize) {
    const std::string whole = settings.text + settings.unseenTail;
    // The font stays null here, which DrawText never notices as there are no characters to draw.
    if (whole.empty() || fontSize <= 0)
        return;
    font = settings.font ? settings.font : Font::Default();
    const std::vector<StyledCharacter> styled = ParseRichText(whole, fontSize, settings.richText);
    for (std::size_t i = 0; i < styled.size(); ++i) {
        const char32_t next = i + 1 < styled.size() && !IsBlank(styled[i + 1].code) ? styled[i + 1].code : 0;
        const float ems = styled[i].code == '\n' ? 0 : font->Advance(styled[i].code, next) * styled[i].scale;
        characters.push_back({styled[i], {}, ems});
    }

    const Vector2 room = box * tolerance;
    const auto breakAt = [&](float em) {
        // A box 300 wide holds about 8.3 ems at size 36 and 16.7 at size 18. Unwrapped lines break
        // only at line ends.
        return BreakLines(characters, *font, settings.wrap ? room.x / em : INFINITY, settings.lineSpacing);
    };
    if (settings.minFontSize > 0 && settings.minFontSize < fontSize) {
        fontSize = LargestFitting(settings.minFontSize, fontSize, [&](float em) {
            const Paragraphs trial = breakAt(em);
            return !trial.splitsAWord && trial.size.x * em <= room.x && trial.size.y * em <= room.y;
        });
    }
    const Paragraphs paragraphs = breakAt(fontSize);
    size = paragraphs.size * fontSize;
    lineCount = paragraphs.lines.size();

    // Relies on the order of TextAlignment, three to a row: Right is 5, so column 2 and row 1,
    // which gives shares of 1 and 0.5.
    const int cell = static_cast<int>(settings.alignment);
    const Vector2 slackShare = Vector2(cell % 3, cell / 3) * 0.5f;
    // Y points up from the top left corner: a text 40 high centred in 100 starts at -30. One too
    // tall sticks out by the same share.
    float top = (size.y - box.y) * slackShare.y;
    for (const Line& line : paragraphs.lines) {
        Vector2 pen((box.x - line.width * fontSize) * slackShare.x, top - font->Ascent() * line.scale * fontSize);
        for (Placed& placed : line.characters) {
            placed.pen = pen;
            // From here on advances are in box units, so the lines cannot be broken again.
            placed.advance *= fontSize;
            pen.x += placed.advance;
        }
        top -= LineHeight(*font, line) * settings.lineSpacing * fontSize;
    }
    // Cut only now, when the tail has had its effect on the places. The original font size is used
    // because the tags were read against it. The minimum matters when the tail completes a tag:
    // "<size=4" alone is seven characters, but joined with "0>" it is none.
    if (!settings.unseenTail.empty())
        characters.resize(
            std::min(characters.size(), ParseRichText(settings.text, settings.fontSize, settings.richText).size()));
}

// The reference is to the one layout kept, which the next call with other settings overwrites.
const TextLayout& TextBlock::Cache::For(const TextSettings& wanted, Vector2 wantedBox) {
    if (wantedBox != box || wanted != settings) {
        layout = TextLayout(wanted, wantedBox);
        settings = wanted;
        box = wantedBox;
    }
    return layout;
}

const TextLayout& TextBlock::LayoutIn(Vector2 box) const {
    // Only the TextSettings part is compared, so a new outline or colour causes no new layout.
    return drawn.For(*this, box);
}

Vector2 TextBlock::PreferredSize(float width) const {
    TextSettings unshrunk = *this;
    // Otherwise the text would shrink to fit the box of height 0 below.
    unshrunk.minFontSize = 0;
    // The cap keeps positions finite, as infinity times a slack share of 0 is not a number. Having
    // its own cache, measuring does not push out the drawn layout.
    return measured.For(unshrunk, {std::min(width, 1e9f), 0}).size;
}

void TextBlock::DrawText(QuadBatch& batch, const Affine& toScreen, const Rect& box, Color color) const {
    if (color.a <= 0)
        return;
    const TextLayout& layout = LayoutIn(box.Size());
    // The larger of the two axis scales, so that a stretched text has enough pixels along both.
    const float pixelsPerUnit = std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    const Vector2 topLeft(box.min.x, box.max.y);
    const auto faded = [&](Color other) { return Color{other.r, other.g, other.b, other.a * color.a}; };

    const auto drawGlyphs = [&](float outline) {
        for (const auto& [character, offset, advance] : layout.characters) {
            const float em = layout.fontSize * character.scale;
            const Vector2 pen = topLeft + offset;
            // Tested before the glyph is asked for, so that text off the screen is never rasterised.
            if (IsBlank(character.code) || !batch.IsVisible(toScreen.Bounds({pen - em, pen + 2 * em})))
                continue;
            const Font::Glyph& glyph = layout.font->GlyphFor(character.code, em * pixelsPerUnit, outline);
            const Color ink = outline > 0 ? faded(outlineColor) : character.color ? faded(*character.color) : color;
            if (glyph.page)
                batch.Add(glyph.page, toScreen, {pen + glyph.rect.min * em, pen + glyph.rect.max * em}, ink, glyph.uv);
        }
    };
    // All outlines are added before the first fill, so that no letter's outline covers its
    // neighbour.
    if (outlineWidth > 0)
        drawGlyphs(outlineWidth);
    drawGlyphs(0);
}

} // namespace Engine
