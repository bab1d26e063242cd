/*
 * Adds the screen, popup, layout and input types of this module to the registry it is given. The
 * calls are grouped by area, and a type is registered here only if it is named in one of the
 * lists.
 */
#include "screenflow/ScreenFlowTypes.h"

#include "screenflow/manager/BaseSceneInstaller.h"
#include "screenflow/manager/NotificationPopup.h"
#include "screenflow/manager/ScreenManager.h"
#include "screenflow/utilities/CameraStacker.h"
#include "screenflow/utilities/Fitters.h"
#include "screenflow/utilities/MechButton.h"
#include "screenflow/utilities/RotateUIFollowOrientation.h"

namespace Brevant {

void RegisterScreenFlowTypes(TypeRegistry& types) {
    types.Add<ScreenManager, RootUICanvas, BaseSceneInstaller, BaseView, UIScreenTransition>();
    types.Add<NotificationPopupUIView, NotificationPopupPresenter>();
    types.Add<ScaleScreenRatio, SafeArea, FollowLayoutElementPreferredSize, TextLayoutElement, NonDrawingGraphic>();
    types.Add<MechButton, MechPointerEvent, RotateUIFollowOrientation, CameraStacker>();
}

} // namespace Brevant
