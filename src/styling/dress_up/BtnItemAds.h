#pragma once

#include "engine/di/SignalBus.h"
#include "game/data/UserData.h"
#include "styling/input/TouchInterfaces.h"
#include "template/ads/KandrelAdServiceWrapper.h"

namespace Quillaro {

/// The badge on a locked item, whose child it is. A rewarded ad unlocks the item for good.
class BtnItemAds final : public Component, public IPointerAsButton {
public:
    void OnPointerAsButton(Vector2) override;

private:
    Injected<SignalBus> signalBus;
    Injected<UserData> userData;
    Injected<KandrelAdServiceWrapper> ads;

    DESCRIBE(BtnItemAds, (Component), signalBus, userData, ads)
};

} // namespace Quillaro
