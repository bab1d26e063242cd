#pragma once

#include "blueprints/Prelude.h"
#include "engine/net/Web.h"

namespace Rowvane {

class BlueprintDownloader final : public Owner {
public:
    /// Replaces `filePath` once the whole file has arrived. A failure is left to the caller to log.
    Task<> DownloadBlueprintAsync(std::string blueprintDownloadUrl, std::filesystem::path filePath,
                                  HttpProgress onDownloadProgress) {
        return Web::Download(*this, std::move(blueprintDownloadUrl), std::move(filePath),
                             std::move(onDownloadProgress));
    }
};

} // namespace Rowvane
