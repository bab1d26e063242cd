#include "game/text/Typewriter.h"

#include <utf8proc.h>

#include "game/GameSignals.h"

namespace Quillaro {
namespace {

/// Where the character at `from` ends, with its accents and whatever else a reader sees as one with it.
std::size_t EndOfCharacter(std::string_view text, std::size_t from) {
    utf8proc_int32_t previous = 0;
    utf8proc_int32_t state = 0;
    std::size_t end = from;
    while (end < text.size()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + end),
                                             static_cast<utf8proc_ssize_t>(text.size() - end), &code);
        if (length <= 0)
            return std::max(end, from + 1);
        if (end > from && utf8proc_grapheme_break_stateful(previous, code, &state))
            break;
        previous = code;
        end += static_cast<std::size_t>(length);
    }
    return end;
}

/// Past the formatting tags at `from`, which are not typed.
std::size_t EndOfTags(std::string_view text, std::size_t from) {
    while (text.substr(from).starts_with('<')) {
        const std::size_t close = text.find('>', from);
        if (close == std::string_view::npos ||
            ParseRichText(text.substr(0, close + 1), 1).size() != ParseRichText(text.substr(0, from), 1).size())
            break;
        from = close + 1;
    }
    return from;
}

} // namespace

void Typewriter::OnEnable() {
    if (tmpProText->text != shown)
        writer = tmpProText->text;
    if (startOnEnable)
        StartTypewriter();
}

void Typewriter::Start() {
    if (!shown)
        Show(0);
}

void Typewriter::OnDisable() {
    typing.Reset();
    if (tmpProText)
        tmpProText->unseenTail.clear();
}

void Typewriter::OnCollisionExit2D(Collider2D&) {
    typing.Reset();
    Show(collisionExitOption == Option::Complete ? writer.size() : 0);
}

void Typewriter::StartTypewriter() {
    typing.Reset();
    Type(typing);
}

Task<> Typewriter::Type(Scope&) {
    // Pauses count from the start, so that rounding each up to a whole frame does not slow the text down.
    auto wait = [due = Time::Now()](float seconds) mutable { return Delay((due += seconds) - Time::Now()); };

    Show(0, leadingCharBeforeDelay ? leadingChar : "");
    co_await wait(delayBeforeStart);
    for (std::size_t typed = EndOfTags(writer, 0); typed < writer.size();) {
        typed = EndOfTags(writer, EndOfCharacter(writer, typed));
        Show(typed, leadingChar);
        co_await wait(timeBtwChars);
    }
    OnTyped();
    if (restAtEnd > 0)
        co_await wait(restAtEnd);
    Show(writer.size());
    OnFinished();
}

void Typewriter::Show(std::size_t length, std::string_view cursor) {
    shown = tmpProText->text = writer.substr(0, length).append(cursor);
    tmpProText->unseenTail = writer.substr(length);
}

void TextTypingEffect::OnFinished() {
    signalBus->Fire(ChatPreDressUpDone{});
}

} // namespace Quillaro
