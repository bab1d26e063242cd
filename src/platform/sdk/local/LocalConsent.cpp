/*
 * Asks for consent in two steps that share `isRequired`. `Update` decides whether an answer is
 * needed, so it has to finish before `LoadAndShowFormIfRequired` can ask for one. Either step ends
 * with an error text, or with nothing when it went well.
 */
#include "platform/sdk/local/LocalConsent.h"

#include "platform/sdk/local/Latency.h"
#include "platform/sdk/local/PlaceholderCard.h"

namespace Platform {

Task<std::optional<std::string>> LocalConsent::Update(ConsentRequestParameters parameters) {
    co_await Latency::Frames(Latency::consent);
    // Somebody under the age of consent is not asked.
    isRequired = !updateError && !parameters.tagForUnderAgeOfConsent;
    co_return updateError;
}

Task<std::optional<std::string>> LocalConsent::LoadAndShowFormIfRequired() {
    co_await Latency::Frames(Latency::consent);
    if (formError)
        co_return formError;
    while (PlaceholderCard::IsScreenTaken())
        co_await NextFrame();
    Preferences& preferences = CurrentDevice().preferences;
    // Only the presence of the key counts, so a stored refusal prevents a second question just as
    // a grant does.
    if (!isRequired || preferences.HasKey(answerKey))
        co_return std::nullopt;

    const Ref<PlaceholderCard> card = PlaceholderCard::Open("ConsentCard");
    const CompletionSource<std::string> answer;
    card->action->OnClick.Subscribe(*card, [answer] { answer.SetResult("granted"); });
    // Closing the card is an answer too, and is stored as a refusal.
    card->close->OnClick.Subscribe(*card, [answer] { answer.SetResult("refused"); });
    preferences.SetString(answerKey, co_await answer.GetTask());
    card->Close();
    preferences.Commit();
    co_return std::nullopt;
}

} // namespace Platform
