// Rich text as labels show it: tags and UTF-8 parsed, then laid out in a box with wrapping and shrinking. The first
// bytes choose the label's settings and box, the rest is its text.
#include <iostream>

#include "FuzzApp.h"
#include "engine/render/TextBlock.h"

namespace {

/// One setting from the next byte, or from none when they have run out.
class Settings {
public:
    explicit Settings(std::string_view& bytes) : bytes(bytes) {}

    int Next() {
        if (bytes.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        return byte;
    }

private:
    std::string_view& bytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    static const Fuzzing::FuzzApp fuzz;
    std::string_view input = Fuzzing::TextOf(data, size);
    Settings next(input);

    TextBlock label;
    label.fontSize = static_cast<float>(next.Next()) / 2;
    label.minFontSize = static_cast<float>(next.Next()) / 4;
    label.alignment = static_cast<TextAlignment>(next.Next() % 9);
    label.lineSpacing = static_cast<float>(next.Next()) / 64;
    const int flags = next.Next();
    label.wrap = flags & 1;
    label.richText = flags & 2;
    const Vector2 box(next.Next() * 4, next.Next() * 4);
    // Half of it may be typed yet.
    const std::size_t shown = flags & 4 ? input.size() / 2 : input.size();
    label.text = input.substr(0, shown);
    label.unseenTail = input.substr(shown);

    const TextLayout& layout = label.LayoutIn(box);
    const std::size_t parsed = ParseRichText(label.text, label.fontSize, label.richText).size();
    if (label.fontSize > 0 &&
        (label.unseenTail.empty() ? layout.characters.size() != parsed : layout.characters.size() > parsed)) {
        std::cerr << "Laid out " << layout.characters.size() << " of " << parsed << " characters\n";
        std::abort();
    }
    label.PreferredSize(box.x);
    return 0;
}
