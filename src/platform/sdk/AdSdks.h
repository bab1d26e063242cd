#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "platform/Prelude.h"

// What the ad services ask of the networks. Calls and events are all on the main thread, and no event is raised from
// inside the call that asked for it.
namespace Platform {

BOOST_DEFINE_ENUM_CLASS(AdFormat, Banner, MediumRectangle, Interstitial, Rewarded, AppOpen, CrossPromotion,
                        RewardedInterstitial)

BOOST_DEFINE_ENUM_CLASS(AdAnchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// In the screen's density-independent points.
struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};
inline constexpr AdSize standardBannerSize{320, 50};
inline constexpr AdSize mediumRectangleSize{300, 250};

struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;

    double Amount() const { return static_cast<double>(micros) / 1'000'000; }
};

/// One ad of a network. It is destroyed with its last holder, but never while it covers the screen.
class NetworkAd : public Owner {
public:
    /// Full-screen content: the ad itself, or what a tap on a view opens.
    Event<> Opened;
    Event<> Closed;
    Event<const std::string&> DisplayFailed;
    Event<> Clicked;
    Event<> ImpressionRecorded;
    Event<const AdValue&> Paid;
};

class FullScreenAd : public NetworkAd {
public:
    /// An ad can be shown once.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    /// While the ad is still open.
    Event<> RewardEarned;
};

/// A banner or medium rectangle. It appears once it is loaded, unless it was hidden.
class AdView : public NetworkAd {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetAnchor(AdAnchor anchor) = 0;

    Event<> Loaded;
    Event<const std::string&> LoadFailed;
};

struct AdLoadResult {
    /// Null when the load failed.
    std::shared_ptr<FullScreenAd> ad;
    std::string error;
};

/// A network that hands out an object for each ad.
class IAdNetworkSdk {
public:
    virtual ~IAdNetworkSdk() = default;

    virtual Task<> Initialize() = 0;
    virtual Task<AdLoadResult> Load(AdFormat format, std::string unitId) = 0;
    virtual std::shared_ptr<AdView> CreateView(std::string unitId, AdSize size, AdAnchor anchor) = 0;
};

/// What a mediator knows about the ad it has picked.
struct MediatedAd {
    std::string placement;
    std::string networkName;
    std::string format;
    /// In US dollars.
    double revenue = 0;
};

/// The events of one format. The first argument is the unit id; a failure's second is its message.
struct MediationEvents {
    using Step = Event<const std::string&, const MediatedAd&>;
    using Failure = Event<const std::string&, const std::string&>;

    Step Loaded;
    Failure LoadFailed;
    /// For a view these two tell that it has expanded to the full screen, and collapsed again.
    Step Displayed;
    Step Hidden;
    Failure DisplayFailed;
    Step Clicked;
    Step RewardReceived;
    Event<const std::string&, const std::optional<MediatedAd>&> RevenuePaid;
};

struct MediationOptions {
    bool creativeDebugger = false;
    bool ageRestrictedUser = false;
    std::string sdkKey;
};

/// A mediator, which keeps the ads itself and is asked by unit id.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void Initialize(const MediationOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual MediationEvents& Events(AdFormat format) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// A new view is hidden, and loads and refreshes by itself. Calls for a view that does not exist do nothing.
    virtual void CreateView(AdFormat format, const std::string& unitId, AdAnchor anchor) = 0;
    virtual void DestroyView(const std::string& unitId) = 0;
    virtual void LoadView(const std::string& unitId) = 0;
    virtual void SetViewVisible(const std::string& unitId, bool visible) = 0;
    virtual void SetViewAnchor(const std::string& unitId, AdAnchor anchor) = 0;
    virtual void SetViewBackground(const std::string& unitId, Color color) = 0;
    virtual void SetViewAutoRefresh(const std::string& unitId, bool refresh) = 0;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

/// Both steps end with an error's message, or with none.
class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;

    virtual Task<std::optional<std::string>> Update(ConsentRequestParameters parameters) = 0;
    /// Ends when the form is dismissed, or is not needed.
    virtual Task<std::optional<std::string>> LoadAndShowFormIfRequired() = 0;
};

} // namespace Platform
