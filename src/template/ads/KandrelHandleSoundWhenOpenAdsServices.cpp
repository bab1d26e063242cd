/*
 * Ties the audio service to ad signals: a signal that an ad is called or shown pauses everything,
 * and a signal that it closed or failed resumes everything. No count or flag is kept, so two
 * pauses for one ad, such as called and then displayed, are followed by a single resume.
 */
#include "template/ads/KandrelHandleSoundWhenOpenAdsServices.h"

#include "services/ads/AdSignals.h"
#include "template/TemplateSignals.h"

namespace Kandrel {
namespace {

// The fold over the comma operator makes one Subscribe call per signal type, from left to right.
// The handler takes no argument, so the signal's contents are ignored.
template <class... Signals>
void OnAnyOf(SignalBus& signalBus, Owner& owner, const std::function<void()>& handler) {
    (signalBus.Subscribe<Signals>(owner, handler), ...);
}

} // namespace

KandrelHandleSoundWhenOpenAdsServices::KandrelHandleSoundWhenOpenAdsServices(IAudioService& audioService,
                                                                             SignalBus& signalBus) {
    // Both lambdas hold the service by reference, so it has to outlive these subscriptions.
    OnAnyOf<AppOpenFullScreenContentOpenedSignal, RewardedAdCalledSignal, RewardedAdDisplayedSignal,
            RewardInterstitialAdCalledSignal, InterstitialAdDisplayedSignal, InterstitialAdCalledSignal>(
        signalBus, *this, [&audioService] { audioService.PauseEverything(); });
    // A level's start is the safety net for an ad whose end was never reported.
    OnAnyOf<AppOpenFullScreenContentClosedSignal, RewardedAdClosedSignal, RewardedAdShowFailedSignal,
            RewardInterstitialAdClosedSignal, InterstitialAdClosedSignal, InterstitialAdDisplayedFailedSignal,
            LevelStartedSignal>(signalBus, *this, [&audioService] { audioService.ResumeEverything(); });
}

} // namespace Kandrel
