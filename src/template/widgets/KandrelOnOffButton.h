#pragma once

#include "engine/ui/Button.h"
#include "template/Prelude.h"

namespace Kandrel {

/// The two looks of a switch. Its object also has the `Button`; whoever listens to that calls `SetOnOff`.
class KandrelOnOffButton final : public Component {
public:
    Engine::Button& Button() const { return Object().Get<Engine::Button>(); }

    bool IsOn() const { return isOn; }
    void SetOnOff(bool on) {
        isOn = on;
        onObjects->SetActive(on);
        offObjects->SetActive(!on);
    }

    Ref<SceneObject> onObjects;
    Ref<SceneObject> offObjects;

private:
    bool isOn = false;

    DESCRIBE(KandrelOnOffButton, (Component), onObjects, offObjects)
};

} // namespace Kandrel
