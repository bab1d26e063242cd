#pragma once

#include "blueprints/loading/BlueprintConfig.h"
#include "blueprints/loading/BlueprintSignals.h"
#include "blueprints/tables/GenericBlueprintReader.h"
#include "blueprints/web/BlueprintDownloader.h"
#include "blueprints/web/BlueprintZip.h"
#include "blueprints/web/FetchBlueprintInfo.h"
#include "foundation/logging/ILogService.h"

namespace Rowvane {

/// Fills every table, side by side on worker threads. Its signals are fired on the main thread.
class BlueprintReaderManager : public Owner {
public:
    BlueprintReaderManager(SignalBus& signalBus, ILogService& logService, Container& container,
                           IHandleUserDataServices& handleUserDataServices, BlueprintConfig& blueprintConfig,
                           FetchBlueprintInfo& fetchBlueprintInfo, BlueprintDownloader& blueprintDownloader);

    /// Always ends in `LoadBlueprintDataSucceedSignal`; no table may be used before. What goes wrong is logged: a
    /// faulty table keeps its rows up to the fault, a failed download leaves the last good zip in use, and without a
    /// usable zip the resources are read.
    virtual Task<> LoadBlueprint();

protected:
    virtual Task<bool> IsCachedBlueprintUpToDate(std::string url, std::string hash);
    /// Empty when there is no zip.
    virtual Task<RawBlueprints> UnzipBlueprint();

private:
    Task<> UpdateZip();
    Task<> DownloadBlueprint(BlueprintInfoData info);

    Task<> ReadAllBlueprint(RawBlueprints listRawBlueprints);
    /// `rawBlueprints` is shared with the worker, which may outlast the task.
    Task<> OpenReadBlueprint(ObjectRef table, std::shared_ptr<const RawBlueprints> rawBlueprints);

    // On a worker thread.
    bool ReadTable(ObjectRef table, const RawBlueprints& rawBlueprints) const;
    std::string RawTextOf(const BlueprintReaderAttribute& source, const RawBlueprints& rawBlueprints) const;

    SignalBus& signalBus;
    ILogService& logService;
    Container& container;
    IHandleUserDataServices& handleUserDataServices;
    const BlueprintConfig& blueprintConfig;
    FetchBlueprintInfo& fetchBlueprintInfo;
    BlueprintDownloader& blueprintDownloader;
    ReadBlueprintProgressSignal readBlueprintProgressSignal;
};

} // namespace Rowvane
