#pragma once

#include "platform/sdk/AdSdks.h"
#include "services/ads/AdTypes.h"

namespace Services {

// The two networks differ in the anchors they have, and in where an unknown position goes.
Platform::AdAnchor ToMaxAdPosition(AdViewPosition position);
Platform::AdAnchor ToMaxAdPosition(BannerAdsPosition position);
Platform::AdAnchor ToAdMobAdPosition(AdViewPosition position);
Platform::AdAnchor ToAdMobAdPosition(BannerAdsPosition position);

} // namespace Services
