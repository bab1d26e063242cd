#pragma once

#include "services/ads/AdServicesConfig.h"
#include "services/ads/IAdServices.h"

namespace Services {

/// Keeps every network's interstitial and rewarded ads loaded: a pass at start and every `IntervalLoadAds` seconds, and
/// a reload as soon as an ad has been used.
class PreloadAdService final : public Owner, public IInitializable {
public:
    PreloadAdService(std::vector<IAdLoadService*> adLoadServices, AdServicesConfig& adServicesConfig,
                     SignalBus& signalBus)
        : adLoadServices(std::move(adLoadServices)), adServicesConfig(adServicesConfig), signalBus(signalBus) {}

    void Initialize() override;

private:
    Task<> LoadAdsInterval();

    std::vector<IAdLoadService*> adLoadServices;
    AdServicesConfig& adServicesConfig;
    SignalBus& signalBus;

    DESCRIBE(PreloadAdService, (IInitializable))
};

} // namespace Services
