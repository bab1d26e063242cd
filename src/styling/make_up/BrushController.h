#pragma once

#include "styling/make_up/MakeUpTool.h"
#include "template/controllers/KandrelLevelDataController.h"

namespace Quillaro {

/// Dips into the swatch that was tapped, then waits in the air to be dragged to the face.
class BrushController final : public MakeUpTool {
public:
    /// The id of the colour on it.
    std::string Value;

private:
    void Awake() override;
    void OnGrabbed() override;
    void OnFailed() override;
    void PutAway() override;
    Vector3 HandOffset() const override { return dataConfig->AddVectorBrush; }

    Task<> OnBrushSignal(Scope&, BrushAnimSignal swatch);
    Task<> OnMove(Scope&, WipePath path);

    Injected<KandrelLevelDataController> levels;

    DESCRIBE(BrushController, (MakeUpTool), levels)
};

} // namespace Quillaro
