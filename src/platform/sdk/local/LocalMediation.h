/*
 * Fronts a single local network for the mediation calls. Full-screen ads are kept by format and
 * unit id, views by unit id alone, and listeners share one set of events per format. The `Relay`
 * overloads take a network ad or one of its events together with the unit it belongs to.
 */
#pragma once

#include "platform/sdk/local/LocalAdNetwork.h"

namespace Platform {

/// A mediator with one local network behind it.
class LocalMediation final : public Owner, public IMediationSdk {
public:
    void Initialize(const MediationOptions&) override { network.Initialize(); }
    bool IsInitialized() const override { return network.IsInitialized(); }
    /// Lists the units in the log.
    void ShowMediationDebugger() override;
    // The entry is made on first request. A `std::map` keeps references valid while other formats
    // are added, so a caller may hold on to this one.
    MediationEvents& Events(AdFormat format) override { return events[format]; }

    void Load(AdFormat format, const std::string& unitId) override { Fetch({format, unitId}); }
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateView(AdFormat format, const std::string& unitId, AdAnchor anchor) override;
    // The erased entry owns its `LocalAdView`, which is destroyed with it. An id without a view is
    // ignored.
    void DestroyView(const std::string& unitId) override { views.erase(unitId); }
    void LoadView(const std::string& unitId) override;
    void SetViewVisible(const std::string& unitId, bool visible) override;
    void SetViewAnchor(const std::string& unitId, AdAnchor anchor) override;
    void SetViewBackground(const std::string& unitId, Color color) override;
    void SetViewAutoRefresh(const std::string& unitId, bool refresh) override;

    /// Its own, apart from the one that is bound as `IAdNetworkSdk`.
    LocalAdNetwork network;

private:
    using Unit = std::pair<AdFormat, std::string>;

    struct View {
        std::unique_ptr<LocalAdView> ad;
        bool autoRefresh = true;
    };

    Task<> Fetch(Unit unit);
    Task<> FailToShow(Unit unit);
    void Relay(NetworkAd& ad, const Unit& unit);
    // The pointer to member picks which event of the format's `MediationEvents` is the target, so
    // one function serves every `Step`.
    void Relay(Event<>& from, MediationEvents::Step MediationEvents::* to, const Unit& unit);
    void Relay(Event<const std::string&>& from, MediationEvents::Failure MediationEvents::* to, const Unit& unit);

    std::map<AdFormat, MediationEvents> events;
    /// Null while the ad is loading.
    std::map<Unit, std::shared_ptr<FullScreenAd>> ads;
    std::map<std::string, View> views;

    DESCRIBE(LocalMediation, (IMediationSdk))
};

} // namespace Platform
