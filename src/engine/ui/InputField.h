#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UILabel.h"

namespace Engine {

/// One line that the player types, after a press on it. Editing happens at its end.
class InputField final : public Selectable, public IKeyHandler {
public:
    std::string text;
    /// In characters; 0 for no limit.
    std::size_t characterLimit = 0;
    /// Left-aligned.
    Ref<UILabel> label;
    /// Shown while there is no text.
    Ref<SceneObject> placeholder;
    /// A child of the label, anchored at its left edge.
    Ref<RectTransform> caret;

    Event<const std::string&> OnValueChanged;
    /// Return was struck.
    Event<const std::string&> OnSubmit;

    bool IsFocused() const;

private:
    void LateUpdate() override;
    void OnKey(Key key) override;
    void OnText(std::string_view utf8) override;

    DESCRIBE(InputField, (Selectable), text, characterLimit, label, placeholder, caret)
};

} // namespace Engine
