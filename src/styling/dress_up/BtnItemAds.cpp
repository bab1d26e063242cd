#include "styling/dress_up/BtnItemAds.h"

#include "game/GameSignals.h"
#include "game/config/GameConstants.h"

namespace Quillaro {

void BtnItemAds::OnPointerAsButton(Vector2) {
    // The reward belongs to the bus, not to the badge: it is earned even if the page has gone by then.
    SignalBus& bus = *signalBus;
    ads->ShowRewardedAd(bus, RewardPlacement::BuyItem,
                        [&bus, &locked = userData->ItemAds, itemName = Object().Parent()->name] {
                            if (std::erase(locked, itemName) > 0)
                                bus.Fire(BuyItemComplete{itemName});
                        });
}

} // namespace Quillaro
