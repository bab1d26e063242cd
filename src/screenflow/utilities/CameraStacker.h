#pragma once

#include "engine/render/Camera.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// Registers the camera beside it, either as the base or in the ordered list of those that lie over the base.
class CameraStacker final : public Component {
public:
    Ref<Camera> curCamera;
    bool isBaseCameraStack = false;
    int orderInCameraStack = 0;

    static Ref<CameraStacker> BaseCamera();
    static std::vector<Ref<CameraStacker>> CameraStackers();

    // Both throw `std::logic_error` on any stacker but the base.
    void UpdateCameraStack();
    void AddToCameraStack(CameraStacker& stacker);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RequireBase() const;

    DESCRIBE(CameraStacker, (Component), curCamera, isBaseCameraStack, orderInCameraStack)
};

} // namespace Brevant
