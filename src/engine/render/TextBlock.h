#pragma once

#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RichText.h"

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Everything that decides where a text's glyphs go. Lengths are in the units of the box that it is laid out in.
struct TextSettings {
    std::string text;
    /// Laid out after `text` but not shown, so that a text that is being typed stands where it will end up.
    std::string unseenTail;
    /// Null for `Font::Default()`.
    std::shared_ptr<Font> font;
    /// The height of an em.
    float fontSize = 36;
    /// Above zero, the text shrinks as far as this to fit its box.
    float minFontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    /// A factor on the font's line height.
    float lineSpacing = 1;
    bool wrap = true;
    /// Switch it off for what a player has typed.
    bool richText = true;

    bool operator==(const TextSettings&) const = default;

    DESCRIBE(TextSettings, (), text, font, fontSize, minFontSize, alignment, lineSpacing, wrap, richText)
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    struct Placed {
        StyledCharacter character;
        /// On the baseline, from the box's top left corner, y up.
        Vector2 pen;
        float advance;
    };

    TextLayout() = default;
    TextLayout(const TextSettings& settings, Vector2 box);

    std::shared_ptr<Font> font;
    /// Every character, blanks and line ends included.
    std::vector<Placed> characters;
    /// After shrinking.
    float fontSize = 0;
    /// What the lines take up.
    Vector2 size{};
    int lineCount = 0;
};

/// The text of a label, in the world or on a canvas: both derive from this. Just set the fields; it is laid out again
/// when next needed. A `Ref<TextBlock>` can point at either kind.
class TextBlock : public TextSettings {
public:
    virtual ~TextBlock() = default;

    const TextLayout& LayoutIn(Vector2 box) const;
    /// The room that the text takes at its full size when it may be `width` wide.
    Vector2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    /// The alpha of `color` also fades tagged colours and the outline.
    void DrawText(QuadBatch& batch, const Affine& toScreen, const Rect& box, Color color) const;

    /// In ems.
    float outlineWidth = 0;
    Color outlineColor;

    DESCRIBE(TextBlock, (TextSettings), outlineWidth, outlineColor)

private:
    struct Cache {
        const TextLayout& For(const TextSettings& wanted, Vector2 wantedBox);

        TextSettings settings;
        Vector2 box{};
        TextLayout layout;
    };

    mutable Cache drawn;
    mutable Cache measured;
};

} // namespace Engine
