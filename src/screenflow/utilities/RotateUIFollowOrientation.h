#pragma once

#include "foundation/application/DetectRotateOrientation.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// Keeps some objects upright while the device turns.
class RotateUIFollowOrientation final : public Component {
public:
    std::vector<Ref<SceneObject>> listObjects;
    Ref<DetectRotateOrientation> detectRotateOrientation;

    /// As if the device had been turned.
    void RotateScreen(DeviceOrientation orientation) { detectRotateOrientation->state.Set(orientation); }

private:
    void Start() override;
    void TurnTo(DeviceOrientation orientation);

    Scope turning;

    DESCRIBE(RotateUIFollowOrientation, (Component), listObjects, detectRotateOrientation)
};

} // namespace Brevant
