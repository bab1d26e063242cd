#pragma once

#include "engine/animation/Tweens.h"
#include "engine/ui/Slider.h"
#include "screenflow/views/BaseView.h"
#include "template/Prelude.h"

namespace Kandrel {

class KandrelLoadingScreenView : public BaseView {
public:
    /// Glides the bar to `progress`. It never moves back.
    void SetProgress(float progress) {
        if (!LoadingSlider || progress <= trueProgress)
            return;
        trueProgress = progress;
        glide.Kill();
        glide = Tweens::Field(*this, LoadingSlider, &Slider::value, progress, 0.5f);
    }
    /// Ends when the bar is full.
    Task<> CompleteLoading() {
        SetProgress(1);
        if (glide.IsActive())
            co_await glide;
    }
    /// Puts the failure message in the place of the bar.
    void ShowFailure() {
        if (LoadingSlider)
            LoadingSlider->Object().SetActive(false);
        if (FailureMessage)
            FailureMessage->SetActive(true);
    }

    Ref<Slider> LoadingSlider;
    Ref<SceneObject> FailureMessage;

protected:
    void StartEngineEvent() override {
        if (LoadingSlider)
            LoadingSlider->value = 0;
    }

private:
    Tween glide;
    float trueProgress = 0;

    DESCRIBE(KandrelLoadingScreenView, (BaseView), LoadingSlider, FailureMessage)
};

} // namespace Kandrel
