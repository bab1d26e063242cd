#pragma once

#include "styling/make_up/MakeUpTool.h"

namespace Quillaro {

/// The first step, once a level: it wipes the smudges away, and the colours follow.
class FaceCreamDrag final : public MakeUpTool {
    void Awake() override;
    void OnGrabbed() override;
    void OnFailed() override;
    Task<> OnStartMakeUp(Scope&, WipePath path);

    /// The hint on the jar, until it is first dragged.
    Ref<SceneObject> hand;

    DESCRIBE(FaceCreamDrag, (MakeUpTool), hand)
};

/// Wipes every colour off again. It works once the cream is done.
class MakeUpCleanerDrag final : public MakeUpTool {
public:
    bool CanDrag() const override { return canDrag && gameData->IsFaceCreamComplete; }

private:
    void Awake() override;
    void OnGrabbed() override;
    void OnFailed() override;
    Task<> OnResetMakeUp(Scope&, WipePath path);

    DESCRIBE(MakeUpCleanerDrag, (MakeUpTool))
};

} // namespace Quillaro
