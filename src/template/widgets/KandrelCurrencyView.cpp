/*
 * Keeps a label in step with the balance of one currency and animates its changes. OnInjected
 * subscribes and shows the stored balance; from then on each signal for that currency starts an
 * icon pulse and a count, both held in `change`, so that ResetState can drop the two together.
 */
#include "template/widgets/KandrelCurrencyView.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "template/utilities/Saturate.h"

namespace Kandrel {

namespace {

constexpr float countSeconds = 1.5f;
constexpr int pulsePasses = 4;
constexpr Color gainColor{0, 1, 0};
constexpr Color lossColor{1, 0, 0};

} // namespace

void KandrelCurrencyView::OnInjected() {
    signalBus->Subscribe<UpdateCurrencySignal>(*this, &KandrelCurrencyView::UpdateCurrency);
    UpdateData(inventory->GetCurrencyValue(CurrencyKey()));
    // Read before ResetState, which writes it back to the label.
    defaultColor = currencyValueText->color;
    ResetState();
}

void KandrelCurrencyView::OnDestroy() {
    change.Reset();
    if (signalBus)
        return;
    const Ref<SceneObject> parent = Object().Parent();
    Log::Error(
        fmt::format("The currency view '{}' under '{}' was never injected", Object().name, parent ? parent->name : ""));
}

void KandrelCurrencyView::ResetState() {
    change.Reset();
    CurrencyIcon->localScale = Vector3(1);
    currencyValueText->color = defaultColor;
}

void KandrelCurrencyView::UpdateCurrency(const UpdateCurrencySignal& signal) {
    if (signal.Id != CurrencyKey())
        return;
    ResetState();
    // Four passes of 1.5 / 4 = 0.375 s go up, down, up and down, so the pulse ends at its starting
    // size together with the count.
    Tweens::Scale(change, CurrencyIcon, 1.2f, countSeconds / pulsePasses)
        .SetLoops(pulsePasses, LoopMode::Yoyo)
        .SetTimeMode(TimeMode::Unscaled);

    currencyValueText->color = signal.Amount < 0 ? lossColor : gainColor;
    // A FinalValue of 70 after an Amount of -30 counts down from 100.
    const int before = SaturatingSubtract(signal.FinalValue, signal.Amount);
    const int after = std::min(signal.FinalValue, inventory->GetCurrencyData(signal.Id).MaxValue);
    Tweens::Count(change, before, after, countSeconds, [this](std::int64_t value) { UpdateData(Saturate(value)); })
        .SetTarget(*this)
        .SetTimeMode(TimeMode::Unscaled)
        .OnComplete([this] { ResetState(); });
}

} // namespace Kandrel
