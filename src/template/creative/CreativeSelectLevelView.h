#pragma once

#include "engine/ui/InputField.h"
#include "template/Prelude.h"

namespace Kandrel {

/// A build that uses the view declares this.
struct ChangeLevelCreativeSignal {
    int Level = 0;
};

/// Jumps to the level that is typed in. It hides its object whenever it is enabled, so a creative build shows the
/// controls by other means.
class CreativeSelectLevelView final : public Component {
private:
    void Awake() override { btnSubmit->OnClick.Subscribe(*this, &CreativeSelectLevelView::Submit); }
    void OnEnable() override { Object().SetActive(false); }
    void Submit();

    Ref<InputField> inputField;
    Ref<Button> btnSubmit;

    DESCRIBE(CreativeSelectLevelView, (Component), inputField, btnSubmit)
};

} // namespace Kandrel
