#pragma once

#include "styling/make_up/IMakeUpItem.h"
#include "styling/make_up/MakeUpTool.h"
#include "template/ads/KandrelAdServiceWrapper.h"

namespace Quillaro {

/// A tap takes its cap off and lifts it into the air, from where it is dragged to the lips. One is open at a time.
class LipstickDrag final : public MakeUpTool, public IMakeUpItem, public IPointerDown {
public:
    LipstickDrag() { itemType = ItemType::Lipstick; }

    void BindData(int id, std::string_view offset, SceneObject& parent) override;
    void OnPointerDown(Vector2) override;
    /// Closed and ready to be tapped, or open and ready to be dragged.
    void SetItemStatus(bool isClick);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGrabbed() override;
    void OnFailed() override;
    void PutAway() override;
    Vector3 HandOffset() const override { return dataConfig->AddVectorLipstick; }

    Task<> Open(Scope&);
    Task<> OnMove(Scope&, WipePath path);
    /// With `isHandFree` false the hand has somewhere else to go.
    void Close(bool isHandFree = true);
    bool IsCurrent() const { return gameLevelData->CurrentLipstickId == Id; }

    /// The coloured stick, and the cap.
    Ref<SpriteRenderer> son;
    Ref<SpriteRenderer> nap;
    Injected<MiscParamColorBlueprint> colors;
    Injected<KandrelAdServiceWrapper> ads;
    bool canClick = false;

    DESCRIBE(LipstickDrag, (MakeUpTool), son, nap, colors, ads)
};

} // namespace Quillaro
