#pragma once

#include "blueprints/Prelude.h"
#include "foundation/persistence/IHandleUserDataServices.h"

namespace Rowvane {

/// Which zip holds the tables of a version. The stored one describes the zip on the device.
struct BlueprintInfoData final : ILocalData {
    std::string Version;
    /// The zip's MD5 digest.
    std::string Hash;
    std::string Url;

    DESCRIBE(BlueprintInfoData, (ILocalData), Version, Hash, Url)
};

class FetchBlueprintInfo final : public Owner {
public:
    explicit FetchBlueprintInfo(IHandleUserDataServices& handleUserDataServices)
        : handleUserDataServices(handleUserDataServices) {}

    /// The endpoint's answer; when there is none to be had, the reason is logged and the stored one stands in.
    Task<BlueprintInfoData> GetBlueprintInfo(std::string fetchUri);

private:
    IHandleUserDataServices& handleUserDataServices;
};

} // namespace Rowvane
