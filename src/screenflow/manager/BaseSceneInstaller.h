#pragma once

#include "screenflow/manager/IScreenManager.h"
#include "screenflow/manager/RootUICanvas.h"

namespace Brevant {

/// Hands the scene's canvas to the screen manager. A derived installer calls this one first.
class BaseSceneInstaller : public Installer {
public:
    void InstallBindings(Container& /*container*/) override {
        if (!rootUICanvas)
            return;
        screenManager->RootUICanvas = rootUICanvas;
        screenManager->CurrentRootScreen = rootUICanvas->RootUIShowTransform();
        screenManager->CurrentHiddenRoot = rootUICanvas->RootUIClosedTransform();
        screenManager->CurrentOverlayRoot = rootUICanvas->RootUIOverlayTransform();
    }

protected:
    Ref<RootUICanvas> rootUICanvas;
    Injected<IScreenManager> screenManager;

    DESCRIBE(BaseSceneInstaller, (Installer), rootUICanvas, screenManager)
};

} // namespace Brevant
