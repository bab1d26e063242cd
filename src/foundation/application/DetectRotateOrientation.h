#pragma once

#include "engine/device/System.h"
#include "foundation/Prelude.h"

namespace Brevant {

/// Looks at how the device is held ten times a second.
class DetectRotateOrientation final : public Component {
public:
    /// Setting it tells the subscribers, as a detected change does.
    Reactive<DeviceOrientation> state;

private:
    void Awake() override;
    void Detect();

    DESCRIBE(DetectRotateOrientation, (Component))
};

} // namespace Brevant
