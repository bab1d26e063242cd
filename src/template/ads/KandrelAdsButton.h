#pragma once

#include "engine/ui/Button.h"
#include "template/ads/KandrelAdServiceWrapper.h"

namespace Kandrel {

/// Offers a rewarded ad, and stays disabled until one is ready.
class KandrelAdsButton final : public Button {
public:
    /// The owning screen sets it before it binds the button.
    Injected<KandrelAdServiceWrapper> adServices;

    /// Starts over, even if an earlier wait has not ended.
    void BindData(const std::string& place) {
        wait.Reset();
        EnableWhenReady(wait, place);
    }
    void Dispose() { wait.Reset(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Task<> EnableWhenReady(Scope&, std::string place) {
        interactable = false;
        co_await WaitUntil([&ads = *adServices, place] { return ads.IsRewardedAdReady(place); });
        interactable = true;
    }

    Scope wait;

    DESCRIBE(KandrelAdsButton, (Button))
};

} // namespace Kandrel
