/*
 * Drives four reward displays by tweens: a row of stars, two swinging sliders and a set of
 * counting labels. The lucky bar works out its prize whenever its tween sets a value, whereas the
 * choice slider is moved by its tween and read in LateUpdate. The widgets share no state.
 */
#include "template/widgets/RewardWidgets.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Scheduler.h"

namespace Kandrel {

Task<> KandrelStarRateView::SetStarRate(int rate) {
    for (const auto& star : StarOnList) {
        // Stops what an earlier rating still has running, which would otherwise overwrite the
        // reset below.
        Tweens::KillAll(*star);
        star->SetActive(false);
        star->localScale = Vector3(0);
        star->localRotation = Vector3(0);
    }
    for (const auto& star : StarOffList)
        star->SetActive(true);

    for (int i = 0; i < std::ssize(StarOnList); ++i) {
        co_await Delay(timeDelay);
        const Ref<SceneObject>& star = StarOnList[i];
        star->SetActive(i < rate);
        Tweens::Spin(*this, star, {0, 0, -360}, timeAnimStar).SetEase(Ease::OutBack);
        Tweens::Scale(*this, star, 1, timeAnimStar).SetEase(Ease::OutBack);
        StarOffList.at(i)->SetActive(i >= rate);
    }
}

void KandrelLuckyBarView::BindData(float minCoin, float maxCoin, float coinUpdateInterval, Ease ease) {
    const auto show = [=, this](float value) {
        pointer->value = value;
        const float middle = (sliderRange.x + sliderRange.y) / 2;
        // The distance from the middle, 0 to 1, blends from maxCoin to minCoin. With a range of 0
        // to 1, prizes of 10 to 50 and steps of 5, a value of 0.7 gives 0.4, then 34, rounded to
        // 35.
        const float prize = Tweens::Mix(maxCoin, minCoin, std::abs(value - middle) / (sliderRange.y - middle));
        coin = std::nearbyint(prize / coinUpdateInterval) * coinUpdateInterval;
        if (txtCoin)
            txtCoin->text = fmt::format("+{}", fmt::group_digits(std::llround(coin)));
    };
    sliderTweener.Kill();
    sliderTweener = Tweens::Value(*this, sliderRange.x, sliderRange.y, duration, show)
                        .SetEase(ease)
                        .SetLoops(Tween::endless, LoopMode::Yoyo);
}

void KandrelChoiceSlider::Start() {
    tween = Tweens::Field(*this, slider, &Slider::value, 1, speed)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::endless, LoopMode::Yoyo);
}

void KandrelChoiceSlider::LateUpdate() {
    if (!OnChoiceChanged)
        return;
    // Stores the new index even as it compares, so a listener hears of each change once.
    if (const int index = ChoiceIndex(); index != std::exchange(lastChoiceIndex, index))
        OnChoiceChanged(index);
}

int KandrelChoiceSlider::ChoiceIndex() const {
    const std::vector<RectTransform*> choices = layoutGroup->Items();
    // There is one gap fewer than there are choices. Widths 100, 200 and 100 with spacing 10 make
    // 420; at slider value 0.5 the target is 210, which the sums 110 and 320 first reach at index
    // 1.
    float total = -layoutGroup->spacing;
    for (const RectTransform* choice : choices)
        total += std::trunc(choice->Size().x + layoutGroup->spacing);
    if (total == 0)
        return -1;

    float reached = 0;
    for (int i = 0; i < std::ssize(choices); ++i) {
        reached += choices[i]->Size().x + layoutGroup->spacing;
        if (reached >= total * slider->value)
            return i;
    }
    return -1;
}

void StringToTextDictionary::SetReward(const OrderedMap<std::string, int>& finalValue,
                                       const std::function<std::string(int)>& contentFunc, float duration) {
    for (const auto& [id, amount] : finalValue) {
        // Looked up first, so an id without a label throws before its amount is recorded.
        UILabel& label = *at(id);
        const int from = std::exchange(currencyIdToRewardValue[id], amount);
        Tweens::Count(label, from, amount, duration,
                      [&label, contentFunc](std::int64_t value) { label.text = contentFunc(static_cast<int>(value)); });
    }
}

} // namespace Kandrel
