#include "template_screens/popups/KandrelSettingPopup.h"

namespace Kandrel {

void KandrelSettingPopupPresenter::OnViewReady() {
    // Past the template's base, which would track every button.
    BasePopupPresenter::OnViewReady(); // NOLINT(bugprone-parent-virtual-call)
    Switches().FlipOnClick(*this, settings);
}

void KandrelSettingPopupPresenter::InitButton() {
    Switches().Show(settings);
}

} // namespace Kandrel
