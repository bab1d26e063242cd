#pragma once

#include "engine/ui/UILabel.h"
#include "template/controllers/KandrelInventoryDataController.h"
#include "template/rewards/KandrelFlyingAnimationController.h"

namespace Kandrel {

/// Shows one currency's balance and counts through every change of it. Flying rewards of that currency land here.
class KandrelCurrencyView : public KandrelFlyingAnimationView {
public:
    virtual const std::string& CurrencyKey() const { return currencyId; }

    void UpdateData(int value) { currencyValueText->text = std::to_string(value); }
    /// Ends the count and the icon's pulse where they are, and puts size and colour back.
    void ResetState();

    Ref<UILabel> currencyValueText;
    std::string currencyId = KandrelInventoryDataController::DefaultSoftCurrencyID;
    Ref<SceneObject> CurrencyIcon;

protected:
    void OnInjected() override;
    void OnDestroy() override;

private:
    void UpdateCurrency(const UpdateCurrencySignal& signal);

    Injected<SignalBus> signalBus;
    Injected<KandrelInventoryDataController> inventory;
    Color defaultColor;
    Scope change;

    DESCRIBE(KandrelCurrencyView, (KandrelFlyingAnimationView), currencyValueText, currencyId, CurrencyIcon, signalBus,
             inventory)
};

} // namespace Kandrel
