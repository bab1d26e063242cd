/*
 * Declares the installers for the app and for its two scenes. The templates they need are
 * described fields, so that they can be filled in from data before InstallBindings reads them.
 */
#pragma once

#include "game/Prelude.h"
#include "screenflow/manager/BaseSceneInstaller.h"

namespace Quillaro {

/// Binds what lives as long as the app.
class BriskoProjectContext final : public Installer {
public:
    void InstallBindings(Container& container) override;

    // Handed on to KandrelInstaller.
    std::shared_ptr<ObjectTemplate> ToastController;

    DESCRIBE(BriskoProjectContext, (Installer), ToastController)
};

class LoadingSceneInstaller final : public BaseSceneInstaller {
public:
    void InstallBindings(Container& container) override;

    DESCRIBE(LoadingSceneInstaller, (BaseSceneInstaller))
};

class MainSceneInstaller final : public BaseSceneInstaller {
public:
    void InstallBindings(Container& container) override;
    // Static: it reads no installer field and needs only a container.
    static void DeclareSignals(Container& container);

    // HandController is created from this template.
    std::shared_ptr<ObjectTemplate> hand;

    DESCRIBE(MainSceneInstaller, (BaseSceneInstaller), hand)
};

} // namespace Quillaro
