#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UILabel.h"
#include "services/config/SerializableDictionary.h"
#include "template/Prelude.h"

namespace Kandrel {

/// A row of stars that spin in one after another. The two lists are of equal length.
class KandrelStarRateView final : public Component {
public:
    /// Ends when the last star's step has started.
    Task<> SetStarRate(int rate);

    std::vector<Ref<SceneObject>> StarOnList;
    std::vector<Ref<SceneObject>> StarOffList;
    float timeAnimStar = 1.5f;
    float timeDelay = 0.3f;

    DESCRIBE(KandrelStarRateView, (Component), StarOnList, StarOffList, timeAnimStar, timeDelay)
};

/// A pointer that swings over a bar whose middle is worth most.
class KandrelLuckyBarView final : public Component {
public:
    /// Starts the swing. The prize runs from `minCoin` at the ends to `maxCoin`, in steps of `coinUpdateInterval`.
    void BindData(float minCoin, float maxCoin, float coinUpdateInterval, Ease ease = Ease::Linear);
    void Pause() { sliderTweener.Pause(); }
    void Resume() { sliderTweener.Resume(); }
    void Dispose() { sliderTweener.Kill(); }

    /// The prize under the pointer.
    float Coin() const { return coin; }

    Ref<Slider> pointer;
    /// Optional.
    Ref<UILabel> txtCoin;
    float duration = 1;
    /// The slider's values at the two ends.
    Vector2 sliderRange{0, 1};

private:
    Tween sliderTweener;
    float coin = 0;

    DESCRIBE(KandrelLuckyBarView, (Component), pointer, txtCoin, duration, sliderRange)
};

/// A pointer that swings over a row of choices, each as likely as it is wide.
class KandrelChoiceSlider final : public Component {
public:
    /// Among the children that the layout group places; -1 when there is none.
    int ChoiceIndex() const;
    void StartSlider() { tween.Resume(); }
    void StopSlider() { tween.Pause(); }
    void RestartSlider() { tween.Restart(); }

    Ref<Slider> slider;
    Ref<HorizontalLayoutGroup> layoutGroup;
    /// The seconds of one pass.
    float speed = 1;
    std::function<void(int)> OnChoiceChanged;

private:
    void Start() override;
    void LateUpdate() override;

    int lastChoiceIndex = -1;
    Tween tween;

    DESCRIBE(KandrelChoiceSlider, (Component), slider, layoutGroup, speed)
};

/// Labels by currency id, set by content, that count to new amounts.
class StringToTextDictionary final : public SerializableDictionary<std::string, Ref<UILabel>> {
public:
    /// Counts each label from its last amount, at first 0. Throws for an id without a label.
    void SetReward(const OrderedMap<std::string, int>& finalValue, const std::function<std::string(int)>& contentFunc,
                   float duration);
    /// The next counts start from 0.
    void Reset() { currencyIdToRewardValue.clear(); }

private:
    OrderedMap<std::string, int> currencyIdToRewardValue;
};

using StringToButtonDictionary = SerializableDictionary<std::string, Ref<Button>>;

} // namespace Kandrel
