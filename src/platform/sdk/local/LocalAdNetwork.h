#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "platform/sdk/AdSdks.h"

namespace Platform {

class LocalAdNetwork;
class PlaceholderCard;

enum class AdOutcome { Fill, NoFill, LoadError, DisplayError };

class LocalAdView final : public AdView {
public:
    LocalAdView(LocalAdNetwork& network, std::string unitId, AdSize size, AdAnchor anchor);
    ~LocalAdView() override;

    void Load() override { Fetch(); }
    void Show() override;
    void Hide() override;
    void SetAnchor(AdAnchor value) override;
    void SetBackground(Color color);

    bool IsVisible() const { return isVisible; }

private:
    Task<> Fetch();
    Task<> CountImpression();
    Task<> Expand();
    /// Brings the card into line with the view's state.
    void Refresh();

    Ref<LocalAdNetwork> network;
    std::string unitId;
    AdSize size;
    AdAnchor anchor;
    Color background{0, 0, 0, 0};
    bool isVisible = true;
    bool isLoaded = false;
    bool isCounted = false;
    Ref<PlaceholderCard> card;
    Ref<PlaceholderCard> expandedCard;
};

/// An ad network without a network: loads take a few frames and ads are placeholder cards.
class LocalAdNetwork final : public Owner, public IAdNetworkSdk {
public:
    /// What each impression pays.
    static constexpr std::int64_t impressionMicros = 1500;

    Task<> Initialize() override;
    Task<AdLoadResult> Load(AdFormat format, std::string unitId) override;
    std::shared_ptr<AdView> CreateView(std::string unitId, AdSize size, AdAnchor anchor) override;

    bool IsInitialized() const { return isInitialized; }
    /// Asks for an ad; ends with the reason when there is none.
    Task<std::optional<std::string>> Request(AdFormat format, std::string unitId);
    AdOutcome OutcomeOf(AdFormat format, const std::string& unitId) const;

    /// What becomes of the ads asked for or shown from now on. A unit's entry holds over its format's; the default is
    /// `Fill`.
    std::map<AdFormat, AdOutcome> formatOutcomes;
    std::map<std::string, AdOutcome> unitOutcomes;
    /// For every load, with its unit id.
    Event<AdFormat, const std::string&> Requested;

private:
    bool isInitialized = false;

    DESCRIBE(LocalAdNetwork, (IAdNetworkSdk))
};

} // namespace Platform
