#pragma once

#include "screenflow/manager/BaseSceneInstaller.h"
#include "screenflow/presenters/ScreenExtensions.h"
#include "template_screens/home/HomeScreens.h"

namespace Kandrel {

/// Starts a scene on the simple home screen, whose view must lie under the canvas's show root.
class KandrelMainSceneInstaller : public BaseSceneInstaller {
public:
    void InstallBindings(Container& container) override {
        BaseSceneInstaller::InstallBindings(container);
        container.DeclareSignals<UpdateCurrencySignal>();
        ExtensionMethod::InitScreenManually<KandrelHomeSimpleScreenPresenter>(container);
    }

    DESCRIBE(KandrelMainSceneInstaller, (BaseSceneInstaller))
};

} // namespace Kandrel
