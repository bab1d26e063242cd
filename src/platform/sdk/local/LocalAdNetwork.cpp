/*
 * Plays the life of an ad with placeholder cards and frame delays. Full-screen ads and views both
 * load through `Request`, which announces the load, waits and ends with an error or with nothing.
 * A full-screen ad is then handed to the caller, can be shown once, and runs in `Play` until its
 * card is gone. A view keeps flags for loaded, visible and counted, and each change goes through
 * `Refresh`, which opens, moves or closes its card to match.
 */
#include "platform/sdk/local/LocalAdNetwork.h"

#include "engine/core/TypeOf.h"
#include "platform/sdk/local/Latency.h"
#include "platform/sdk/local/PlaceholderCard.h"

namespace Platform {
namespace {

Ref<PlaceholderCard> OpenCard(AdFormat format) {
    return PlaceholderCard::Open("AdCard_" + TextOf(format));
}

// Any size other than the medium rectangle counts as a banner. This decides both which card opens
// and which entry of `formatOutcomes` applies.
AdFormat FormatOf(AdSize size) {
    return size == mediumRectangleSize ? AdFormat::MediumRectangle : AdFormat::Banner;
}

void ReportImpression(const NetworkAd& ad) {
    ad.ImpressionRecorded.Fire();
    ad.Paid.Fire({LocalAdNetwork::impressionMicros, "USD"});
}

// Must be held by a `shared_ptr`, as `LocalAdNetwork::Load` makes it, because `Show` passes
// `shared_from_this()` on to the coroutine.
class LocalFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalAdNetwork& network, AdFormat format, std::string unitId)
        : network(network), format(format), unitId(std::move(unitId)) {}

    bool CanShow() const override { return !isSpent; }
    void Show() override { Play(*network, shared_from_this()); }

private:
    std::optional<std::string> Obstacle() const {
        if (isSpent)
            return "The ad has been shown already";
        if (PlaceholderCard::IsScreenTaken())
            return "Another ad is on the screen";
        if (network->OutcomeOf(format, unitId) == AdOutcome::DisplayError)
            return "The ad could not be displayed";
        return std::nullopt;
    }

    // Belongs to the network and holds the ad, which its callers may let go of as soon as it is showing.
    static Task<> Play(const Owner&, std::shared_ptr<LocalFullScreenAd> ad) {
        // Looked up before the ad is marked as spent, or its first showing would be refused as
        // well. A refused showing spends the ad too, so another try needs a new load.
        const std::optional<std::string> obstacle = ad->Obstacle();
        ad->isSpent = true;
        if (obstacle) {
            // Puts the failure in a later frame, so that `DisplayFailed` does not fire while the
            // caller is still inside `Show`.
            co_await NextFrame();
            ad->DisplayFailed.Fire(*obstacle);
            co_return;
        }

        // The card covers the game at once, so that a second tap cannot slip through.
        const Ref<PlaceholderCard> card = OpenCard(ad->format);
        card->close->OnClick.Subscribe(*card, &PlaceholderCard::Close);
        card->action->OnClick.Subscribe(*ad, [clicked = &ad->Clicked] { clicked->Fire(); });
        // Read before the first wait, after which the card may already be gone.
        const int rewardSeconds = card->rewardSeconds;
        co_await NextFrame();
        ad->Opened.Fire();
        ReportImpression(*ad);

        // Summed frame by frame with a cap, so that time spent minimised does not count as watching.
        constexpr float longestFrame = 0.5f;
        // With 5 reward seconds, a first frame of 60 seconds adds only 0.5, which leaves 4.5 and
        // shows a countdown of 5. A card with 0 reward seconds skips the loop, and one that is
        // closed early leaves it; neither earns a reward.
        for (double watched = 0; card && watched < rewardSeconds;) {
            co_await NextFrame();
            if (!card)
                break;
            watched += std::min(Time::DeltaTime(TimeMode::Unscaled), longestFrame);
            card->ShowCountdown(static_cast<int>(std::ceil(rewardSeconds - watched)));
            // Fires once, as the loop condition fails right after it, and before `Closed`, even if
            // the player leaves the card open for long.
            if (watched >= rewardSeconds)
                ad->RewardEarned.Fire();
        }
        co_await WaitUntil([card] { return !card; });
        ad->Closed.Fire();
    }

    Ref<LocalAdNetwork> network;
    AdFormat format;
    std::string unitId;
    bool isSpent = false;
};

} // namespace

LocalAdView::LocalAdView(LocalAdNetwork& network, std::string unitId, AdSize size, AdAnchor anchor)
    : network(network), unitId(std::move(unitId)), size(size), anchor(anchor) {}

LocalAdView::~LocalAdView() {
    for (const Ref<PlaceholderCard>& open : {card, expandedCard}) {
        if (open)
            open->Close();
    }
}

void LocalAdView::Show() {
    isVisible = true;
    Refresh();
}

// Closes the card but keeps `isLoaded` and `isCounted`. A later `Show` opens a new card without
// another load, and without a second impression if the first was counted.
void LocalAdView::Hide() {
    isVisible = false;
    Refresh();
}

void LocalAdView::SetAnchor(AdAnchor value) {
    anchor = value;
    Refresh();
}

void LocalAdView::SetBackground(Color color) {
    background = color;
    Refresh();
}

Task<> LocalAdView::Fetch() {
    // A failed load changes none of the flags, so an ad that is already on the screen stays there.
    if (const std::optional<std::string> error = co_await network->Request(FormatOf(size), unitId)) {
        LoadFailed.Fire(*error);
        co_return;
    }
    isLoaded = true;
    // Each successful load stands for a new ad, which may earn an impression of its own even
    // though an open card is reused.
    isCounted = false;
    Refresh();
    Loaded.Fire();
}

// May be called any number of times: an open card is kept and only adjusted, and `CountImpression`
// reports once per load.
void LocalAdView::Refresh() {
    if (!isLoaded || !isVisible) {
        if (card)
            card->Close();
        return;
    }
    if (!card) {
        card = OpenCard(FormatOf(size));
        card->action->OnClick.Subscribe(*this, &LocalAdView::Expand);
    }
    // The nine anchors run row by row from the top left.
    const int cell = static_cast<int>(anchor);
    // Cell 0 gives (0, 2) * 0.5 = (0, 1), the top left; cell 5 gives (2, 1) * 0.5 = (1, 0.5), the
    // middle of the right edge. The row is subtracted from 2 because y grows upwards. With the
    // same value as anchor and pivot, the card lies against that edge from the inside.
    const Vector2 corner = Vector2(cell % 3, 2 - cell / 3) * 0.5f;
    RectTransform& body = *card->body;
    body.anchorMin = body.anchorMax = body.pivot = corner;
    body.size = Vector2(size.width, size.height) * card->unitsPerPoint;
    card->background->color = background;
    CountImpression();
}

// A frame later, so that a view which is hidden as soon as it has loaded earns nothing.
Task<> LocalAdView::CountImpression() {
    co_await NextFrame();
    // Several refreshes may each have a count waiting, and the exchange lets only the first one
    // report. The card is tested first, so a view that is hidden by now keeps its impression for a
    // later showing.
    if (card && !std::exchange(isCounted, true))
        ReportImpression(*this);
}

Task<> LocalAdView::Expand() {
    expandedCard = OpenCard(AdFormat::Interstitial);
    expandedCard->close->OnClick.Subscribe(*expandedCard, &PlaceholderCard::Close);
    // A wait after each event: its handlers may destroy the view, which ends this coroutine there.
    Clicked.Fire();
    co_await NextFrame();
    Opened.Fire();
    co_await NextFrame();
    co_await WaitUntil([this] { return !expandedCard; });
    Closed.Fire();
}

Task<> LocalAdNetwork::Initialize() {
    co_await Latency::Frames(Latency::adStart);
    isInitialized = true;
}

Task<AdLoadResult> LocalAdNetwork::Load(AdFormat format, std::string unitId) {
    if (const std::optional<std::string> error = co_await Request(format, unitId))
        co_return AdLoadResult{.error = *error};
    co_return AdLoadResult{std::make_shared<LocalFullScreenAd>(*this, format, unitId)};
}

std::shared_ptr<AdView> LocalAdNetwork::CreateView(std::string unitId, AdSize size, AdAnchor anchor) {
    return std::make_shared<LocalAdView>(*this, std::move(unitId), size, anchor);
}

Task<std::optional<std::string>> LocalAdNetwork::Request(AdFormat format, std::string unitId) {
    Requested.Fire(format, unitId);
    // Taken before the wait, so a change to the outcome maps applies to later requests and not to
    // one under way.
    const AdOutcome outcome = OutcomeOf(format, unitId);
    co_await Latency::Frames(Latency::adLoad);
    // Tested after the wait, so a load may be asked for while the network is still starting, as
    // long as the start ends first.
    if (!isInitialized)
        co_return "The network is not initialised";
    if (unitId.empty())
        co_return "The unit id is empty";
    if (outcome == AdOutcome::NoFill)
        co_return "No fill";
    if (outcome == AdOutcome::LoadError)
        co_return "The ad could not be loaded";
    // `DisplayError` ends here too: a full-screen ad with that outcome loads normally and fails
    // when it is shown.
    co_return std::nullopt;
}

AdOutcome LocalAdNetwork::OutcomeOf(AdFormat format, const std::string& unitId) const {
    if (unitOutcomes.contains(unitId))
        return unitOutcomes.at(unitId);
    return formatOutcomes.contains(format) ? formatOutcomes.at(format) : AdOutcome::Fill;
}

} // namespace Platform
