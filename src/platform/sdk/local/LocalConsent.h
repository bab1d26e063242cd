#pragma once

#include "platform/sdk/AdSdks.h"

namespace Platform {

/// Asks with a placeholder card until the player has answered once, and keeps the answer in the preferences.
class LocalConsent final : public Owner, public IConsentSdk {
public:
    static constexpr const char* answerKey = "local_consent.answer";

    Task<std::optional<std::string>> Update(ConsentRequestParameters parameters) override;
    Task<std::optional<std::string>> LoadAndShowFormIfRequired() override;

    /// Makes that step fail with this message.
    std::optional<std::string> updateError;
    std::optional<std::string> formError;

private:
    bool isRequired = false;

    DESCRIBE(LocalConsent, (IConsentSdk))
};

} // namespace Platform
