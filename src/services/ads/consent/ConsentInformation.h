#pragma once

#include "foundation/logging/ILogService.h"
#include "platform/sdk/AdSdks.h"
#include "services/ads/AdServicesConfig.h"

namespace Services {

class IConsentInformation {
public:
    virtual ~IConsentInformation() = default;
    /// Shows the consent form if the player has to be asked. Errors are only logged.
    virtual void Request() = 0;
};

/// Waits for the remote values, and asks only if they switch the form on.
class UmpConsentInformation final : public Owner, public IConsentInformation {
public:
    UmpConsentInformation(ILogService& logService, MiscConfig& miscConfig, Platform::IConsentSdk& sdk)
        : logService(logService), miscConfig(miscConfig), sdk(sdk) {}

    void Request() override { RequestAfterFetch(); }

private:
    Task<> RequestAfterFetch();

    ILogService& logService;
    MiscConfig& miscConfig;
    Platform::IConsentSdk& sdk;

    DESCRIBE(UmpConsentInformation, (IConsentInformation))
};

class DummyConsentInformation final : public IConsentInformation {
public:
    explicit DummyConsentInformation(ILogService& logService) : logService(logService) {}

    void Request() override { logService.Log("Request consent information"); }

private:
    ILogService& logService;

    DESCRIBE(DummyConsentInformation, (IConsentInformation))
};

} // namespace Services
