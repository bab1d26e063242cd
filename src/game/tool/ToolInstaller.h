#pragma once

#include "game/Prelude.h"
#include "screenflow/manager/BaseSceneInstaller.h"

namespace Quillaro {

/// Binds the game's services and states around the pages of the authoring scene. Its flow waits: nothing plays.
class ToolInstaller final : public BaseSceneInstaller {
public:
    void InstallBindings(Container& container) override;

    std::shared_ptr<ObjectTemplate> hand;

    DESCRIBE(ToolInstaller, (BaseSceneInstaller), hand)
};

class ToolLoadingSceneInstaller final : public BaseSceneInstaller {
public:
    void InstallBindings(Container& container) override;

    DESCRIBE(ToolLoadingSceneInstaller, (BaseSceneInstaller))
};

} // namespace Quillaro
