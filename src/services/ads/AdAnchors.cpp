/*
 * Turns ad positions into SDK anchors by table lookup, with the number of the enumerator as the
 * index. The tables have no names in them to check against, so a reordered enum needs its tables
 * reordered too.
 */
#include "services/ads/AdAnchors.h"

namespace Services {
namespace {

using Platform::AdAnchor;
using enum AdAnchor;

// Each in the order of its position's enumerators.
constexpr std::array bannerAnchors{Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight};
constexpr std::array maxViewAnchors{TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight};
// AdMob gets `Center` for the whole middle row: `CenterLeft` is 3 and gives `Center` here, but
// `Left` in the table above.
constexpr std::array adMobViewAnchors{TopLeft, Top, TopRight, Center, Center, Center, BottomLeft, Bottom, BottomRight};

// A negative position becomes a huge index in the cast, so it ends at `otherwise` like one past
// the end.
AdAnchor Pick(std::span<const AdAnchor> anchors, auto position, AdAnchor otherwise) {
    const auto index = static_cast<std::size_t>(position);
    return index < anchors.size() ? anchors[index] : otherwise;
}

} // namespace

AdAnchor ToMaxAdPosition(AdViewPosition position) {
    return Pick(maxViewAnchors, position, Bottom);
}

AdAnchor ToMaxAdPosition(BannerAdsPosition position) {
    return Pick(bannerAnchors, position, Center);
}

AdAnchor ToAdMobAdPosition(AdViewPosition position) {
    return Pick(adMobViewAnchors, position, Center);
}

AdAnchor ToAdMobAdPosition(BannerAdsPosition position) {
    return Pick(bannerAnchors, position, Bottom);
}

} // namespace Services
