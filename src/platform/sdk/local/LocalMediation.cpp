/*
 * Puts unit ids in front of the local ad network and turns the events of each ad into events per
 * format that carry the unit id. `ads` holds full-screen ads from the request until they are
 * shown: an empty entry is still loading, a filled one is ready. `views` holds the views, which
 * load when they are created and again on a timer. The `Relay` overloads connect an ad to the
 * mediation events and must run before the ad can fire.
 */
#include "platform/sdk/local/LocalMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeOf.h"

namespace Platform {
namespace {

constexpr double refreshSeconds = 30;

/// The placement stays empty: a mediator only repeats the one it was given.
MediatedAd InfoOf(AdFormat format) {
    return {.networkName = "Placeholder",
            .format = TextOf(format),
            .revenue = AdValue{LocalAdNetwork::impressionMicros}.Amount()};
}

} // namespace

void LocalMediation::ShowMediationDebugger() {
    for (const auto& [unit, ad] : ads)
        Log::Info(fmt::format("Mediation: {} {} is {}", TextOf(unit.first), unit.second, ad ? "ready" : "loading"));
    for (const auto& [unitId, view] : views)
        Log::Info(fmt::format("Mediation: view {} is {}", unitId, view.ad->IsVisible() ? "shown" : "hidden"));
}

Task<> LocalMediation::Fetch(Unit unit) {
    // Claims the unit before the wait, so a second request does nothing while the first is loading
    // or its ad is still unused.
    if (!ads.try_emplace(unit).second)
        co_return;
    // These names refer to the coroutine's own copy of `unit`. It is taken by value because it has
    // to outlast the wait.
    const auto& [format, unitId] = unit;
    const AdLoadResult result = co_await network.Load(format, unitId);
    if (!result.ad) {
        // Erased before the event fires, so that a handler can request the same unit again at
        // once.
        ads.erase(unit);
        Events(format).LoadFailed.Fire(unitId, result.error);
        co_return;
    }
    ads[unit] = result.ad;
    // Connected before `Loaded` fires, since a handler may show the ad straight away.
    Relay(*result.ad, unit);
    Relay(result.ad->RewardEarned, &MediationEvents::RewardReceived, unit);
    Events(format).Loaded.Fire(unitId, InfoOf(format));
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto found = ads.find({format, unitId});
    return found != ads.end() && found->second;
}

void LocalMediation::Show(AdFormat format, const std::string& unitId) {
    if (IsReady(format, unitId))
        ads.extract({format, unitId}).mapped()->Show();
    else
        FailToShow({format, unitId});
}

Task<> LocalMediation::FailToShow(Unit unit) {
    co_await NextFrame();
    Events(unit.first).DisplayFailed.Fire(unit.second, "No ad is loaded");
}

void LocalMediation::CreateView(AdFormat format, const std::string& unitId, AdAnchor anchor) {
    // A second call for the same id keeps the first view, along with its format and anchor.
    if (views.contains(unitId))
        return;
    const AdSize size = format == AdFormat::MediumRectangle ? mediumRectangleSize : standardBannerSize;
    // The refresh timer below keeps a reference to this entry, so it must neither move nor be
    // replaced while its view lives.
    View& view = views[unitId] = {std::make_unique<LocalAdView>(network, unitId, size, anchor)};
    const Unit unit{format, unitId};
    Relay(*view.ad, unit);
    Relay(view.ad->Loaded, &MediationEvents::Loaded, unit);
    Relay(view.ad->LoadFailed, &MediationEvents::LoadFailed, unit);
    // A view starts out visible, so it is hidden before the load; otherwise it would open its card
    // and earn an impression before `SetViewVisible` is called.
    view.ad->Hide();
    view.ad->Load();
    const auto refresh = [&view] {
        // Both conditions are read at each tick, so the timer keeps running for a hidden view and
        // picks up again once it is shown.
        if (view.autoRefresh && view.ad->IsVisible())
            view.ad->Load();
    };
    Every(*view.ad, refreshSeconds, refresh, TimeMode::Unscaled);
}

// Like the setters below, ignores an id for which no view was created.
void LocalMediation::LoadView(const std::string& unitId) {
    if (views.contains(unitId))
        views.at(unitId).ad->Load();
}

void LocalMediation::SetViewVisible(const std::string& unitId, bool visible) {
    if (views.contains(unitId))
        visible ? views.at(unitId).ad->Show() : views.at(unitId).ad->Hide();
}

void LocalMediation::SetViewAnchor(const std::string& unitId, AdAnchor anchor) {
    if (views.contains(unitId))
        views.at(unitId).ad->SetAnchor(anchor);
}

void LocalMediation::SetViewBackground(const std::string& unitId, Color color) {
    if (views.contains(unitId))
        views.at(unitId).ad->SetBackground(color);
}

void LocalMediation::SetViewAutoRefresh(const std::string& unitId, bool refresh) {
    if (views.contains(unitId))
        views.at(unitId).autoRefresh = refresh;
}

// Covers what views and full-screen ads have in common. Loading is left out, because `Fetch`
// reports it itself for full-screen ads and `CreateView` connects it for views.
void LocalMediation::Relay(NetworkAd& ad, const Unit& unit) {
    Relay(ad.Opened, &MediationEvents::Displayed, unit);
    Relay(ad.Closed, &MediationEvents::Hidden, unit);
    Relay(ad.Clicked, &MediationEvents::Clicked, unit);
    Relay(ad.DisplayFailed, &MediationEvents::DisplayFailed, unit);
    // The paid value is not read: `InfoOf` works the revenue out from the same `impressionMicros`.
    ad.Paid.Subscribe(*this, [this, unit] { Events(unit.first).RevenuePaid.Fire(unit.second, InfoOf(unit.first)); });
}

// `to` names a member of `MediationEvents`, and the unit's format picks the object when the event
// fires. A click on a banner thus reaches `Clicked` of the banner events.
void LocalMediation::Relay(Event<>& from, MediationEvents::Step MediationEvents::* to, const Unit& unit) {
    from.Subscribe(*this, [this, to, unit] { (Events(unit.first).*to).Fire(unit.second, InfoOf(unit.first)); });
}

// Failures pass on the ad's message in place of the ad info.
void LocalMediation::Relay(Event<const std::string&>& from, MediationEvents::Failure MediationEvents::* to,
                           const Unit& unit) {
    from.Subscribe(
        *this, [this, to, unit](const std::string& message) { (Events(unit.first).*to).Fire(unit.second, message); });
}

} // namespace Platform
