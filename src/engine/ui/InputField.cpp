/*
 * Edits a UTF-8 string at its end and mirrors it into a label once a frame. Key and text input
 * change the string and fire the events; the label, placeholder and caret catch up in the next
 * late update, as they do when other code sets the string, which fires nothing.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"

namespace Engine {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (byte & 0xC0) != 0x80;
}

} // namespace

bool InputField::IsFocused() const {
    const Ref<EventSystem> events = EventSystem::Current();
    return events && events->Focused().TryGet() == &Object() && IsInteractable();
}

void InputField::LateUpdate() {
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (!label)
        return;
    label->text = text;
    label->richText = false;
    if (caret) {
        caret->Object().SetActive(IsFocused() && std::fmod(Time::Now(TimeMode::Unscaled), 1) < 0.6);
        caret->offset.x = label->LayoutIn(label->Transform().Size()).size.x;
    }
}

void InputField::OnKey(Key key) {
    if (!IsInteractable())
        return;
    if (key == Key::Return) {
        OnSubmit.Fire(text);
    } else if (key == Key::Backspace && !text.empty()) {
        // Takes off the continuation bytes and then the lead byte, so a two-byte character goes in
        // one stroke.
        while (text.size() > 1 && !StartsCharacter(text.back()))
            text.pop_back();
        text.pop_back();
        OnValueChanged.Fire(text);
    }
}

void InputField::OnText(std::string_view utf8) {
    if (!IsInteractable())
        return;
    const std::size_t before = text.size();
    std::size_t length = std::ranges::count_if(text, StartsCharacter);
    for (const char byte : utf8) {
        // The limit is tested at the start of a character, so none is cut in half. With a limit of
        // 3 and "ab" present, typing "cd" adds "c" and stops at "d".
        if (StartsCharacter(byte) && ++length > characterLimit && characterLimit > 0)
            break;
        text += byte;
    }
    if (text.size() != before)
        OnValueChanged.Fire(text);
}

} // namespace Engine
