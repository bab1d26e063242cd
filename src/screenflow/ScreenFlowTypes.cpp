#include "screenflow/ScreenFlowTypes.h"

#include "screenflow/manager/BaseSceneInstaller.h"
#include "screenflow/manager/NotificationPopup.h"
#include "screenflow/manager/ScreenManager.h"

namespace Brevant {

void RegisterScreenFlowTypes(TypeRegistry& types) {
    types.Add<ScreenManager, RootUICanvas, BaseSceneInstaller, BaseView, UIScreenTransition>();
    types.Add<NotificationPopupUIView, NotificationPopupPresenter>();
}

} // namespace Brevant
