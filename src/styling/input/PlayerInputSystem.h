#pragma once

#include "engine/core/Task.h"
#include "engine/di/Hooks.h"
#include "styling/input/InputModules.h"

namespace Quillaro {

class IPlayerInputSystem : public ITickable {
public:
    virtual bool IsActive() const = 0;
    virtual void SetActiveSystem(bool active) = 0;

    DESCRIBE(IPlayerInputSystem, (ITickable))
};

/// Hands the first touch to the tools, drop zones and tap targets under it. Off until the first dress-up.
class PlayerInputSystem final : public Owner, public IPlayerInputSystem {
public:
    bool IsActive() const override { return isActive; }
    void SetActiveSystem(bool active) override { isActive = active; }
    void Tick() override;

    /// Hands on the touch once, 100 ms from now, switched on or not.
    Task<> OnMouseDownSucceed();

private:
    void Dispatch();

    DragDropModule dragDropModule;
    PointerModule pointerInputModule;
    bool isActive = false;

    DESCRIBE(PlayerInputSystem, (IPlayerInputSystem))
};

} // namespace Quillaro
