/*
 * Hands the type registry the view classes of nine screens and two popups, together with the
 * switch used in the settings.
 */
#include "game/screens/ScreenTypes.h"

#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/Popups.h"
#include "game/screens/WinScreen.h"

namespace Quillaro {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<ChooseDiaryScreenView, ChooseBoyDollScreenView, CutDollScreenView, DressUpScreenView,
              DressUpBoyScreenView, PlayScreenView, NothingScreenView, WinScreenView, HomeScreenView>();
    // `SettingButton` is a component and not a view, but the settings view refers to two of them.
    types.Add<NoInternetPopupView, SettingPopupView, SettingButton>();
}

} // namespace Quillaro
