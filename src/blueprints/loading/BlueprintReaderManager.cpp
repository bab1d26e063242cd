#include "blueprints/loading/BlueprintReaderManager.h"

#include <boost/algorithm/string/predicate.hpp>

#include "foundation/utilities/MD5Utils.h"
#include "foundation/utilities/ReflectionUtils.h"

namespace Rowvane {

namespace {

/// Digests are compared without regard to letter case. A file that cannot be read has none.
bool HasDigest(const std::filesystem::path& file, std::string_view hash) {
    const std::string digest = MD5Utils::GetMD5HashFromFile(file);
    return !digest.empty() && boost::iequals(digest, hash);
}

} // namespace

BlueprintReaderManager::BlueprintReaderManager(SignalBus& signalBus, ILogService& logService, Container& container,
                                               IHandleUserDataServices& handleUserDataServices,
                                               BlueprintConfig& blueprintConfig, FetchBlueprintInfo& fetchBlueprintInfo,
                                               BlueprintDownloader& blueprintDownloader)
    : signalBus(signalBus), logService(logService), container(container),
      handleUserDataServices(handleUserDataServices), blueprintConfig(blueprintConfig),
      fetchBlueprintInfo(fetchBlueprintInfo), blueprintDownloader(blueprintDownloader) {}

Task<> BlueprintReaderManager::LoadBlueprint() {
    logService.Log("[BlueprintReader] Start loading");
    RawBlueprints rawBlueprints;
    if (blueprintConfig.IsResourceMode()) {
        signalBus.Fire(LoadBlueprintDataProgressSignal{1});
    } else {
        // A failed web step is logged, and whatever the zip lacks comes from the resources folder: a first start
        // without the network still gets its tables, where stopping here would leave the loading screen up for good.
        co_await UpdateZip();
        try {
            rawBlueprints = co_await UnzipBlueprint();
        } catch (const std::exception&) {
            logService.Exception(std::current_exception());
        }
    }

    try {
        co_await ReadAllBlueprint(std::move(rawBlueprints));
    } catch (const std::exception&) {
        logService.Exception(std::current_exception());
    }
    logService.Log("[BlueprintReader] All blueprint are loaded");
    signalBus.Fire<LoadBlueprintDataSucceedSignal>();
}

Task<> BlueprintReaderManager::UpdateZip() {
    try {
        const BlueprintInfoData info =
            co_await fetchBlueprintInfo.GetBlueprintInfo(blueprintConfig.FetchBlueprintUri());
        if (!co_await IsCachedBlueprintUpToDate(info.Url, info.Hash))
            co_await DownloadBlueprint(info);
        const auto stored = co_await handleUserDataServices.Load<BlueprintInfoData>();
        *stored = info;
        co_await handleUserDataServices.Save(stored, /*force=*/true);
    } catch (const std::exception&) {
        logService.Exception(std::current_exception());
    }
}

Task<bool> BlueprintReaderManager::IsCachedBlueprintUpToDate(std::string url, std::string hash) {
    const auto stored = co_await handleUserDataServices.Load<BlueprintInfoData>();
    const std::filesystem::path zip = blueprintConfig.BlueprintZipFilepath();
    if (stored->Url != url || !std::filesystem::exists(zip))
        co_return false;
    co_return co_await RunOnThreadPool([zip, hash] { return HasDigest(zip, hash); });
}

Task<> BlueprintReaderManager::DownloadBlueprint(BlueprintInfoData info) {
    const std::filesystem::path zip = blueprintConfig.BlueprintZipFilepath();
    const std::filesystem::path candidate = zip.string() + ".download";
    const auto progress = std::make_shared<LoadBlueprintDataProgressSignal>();
    signalBus.Fire(*progress);
    co_await blueprintDownloader.DownloadBlueprintAsync(
        info.Url, candidate, [&signalBus = signalBus, progress](std::int64_t received, std::int64_t total) {
            progress->percent = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
            signalBus.Fire(*progress);
        });
    // A server that does not announce the size gives no progress.
    if (progress->percent < 1)
        signalBus.Fire(LoadBlueprintDataProgressSignal{1});

    co_await RunOnThreadPool([=, fileType = blueprintConfig.BlueprintFileType()] {
        try {
            if (!HasDigest(candidate, info.Hash))
                throw std::runtime_error(
                    fmt::format("The tables from {} do not have the digest {}", info.Url, info.Hash));
            ReadBlueprintZip(candidate, fileType);
            std::filesystem::rename(candidate, zip);
        } catch (...) {
            std::filesystem::remove(candidate);
            throw;
        }
    });
}

Task<RawBlueprints> BlueprintReaderManager::UnzipBlueprint() {
    return RunOnThreadPool(
        [zip = blueprintConfig.BlueprintZipFilepath(), fileType = blueprintConfig.BlueprintFileType()] {
            return std::filesystem::exists(zip) ? ReadBlueprintZip(zip, fileType) : RawBlueprints();
        });
}

Task<> BlueprintReaderManager::ReadAllBlueprint(RawBlueprints listRawBlueprints) {
    if (const auto zip = blueprintConfig.BlueprintZipFilepath(); !std::filesystem::exists(zip))
        logService.Warning("[BlueprintReader] " + zip.string() + " is not exists!!!, Continue load from resource");

    const auto types = ReflectionUtils::GetAllDerivedTypes<IGenericBlueprintReader>();
    readBlueprintProgressSignal = {.MaxBlueprint = static_cast<int>(types.size())};
    signalBus.Fire(readBlueprintProgressSignal);

    const auto rawBlueprints = std::make_shared<const RawBlueprints>(std::move(listRawBlueprints));
    std::vector<Task<>> reads;
    for (const TypeInfo* type : types) {
        if (container.IsBound(type->id))
            reads.push_back(OpenReadBlueprint({container.Resolve(type->id), type}, rawBlueprints));
        else
            logService.Log("Can not resolve blueprint " + type->name);
    }
    co_await WhenAll(reads);
}

Task<> BlueprintReaderManager::OpenReadBlueprint(ObjectRef table, std::shared_ptr<const RawBlueprints> rawBlueprints) {
    if (co_await RunOnThreadPool([this, table, rawBlueprints] { return ReadTable(table, *rawBlueprints); })) {
        ++readBlueprintProgressSignal.CurrentProgress;
        signalBus.Fire(readBlueprintProgressSignal);
    }
}

bool BlueprintReaderManager::ReadTable(ObjectRef table, const RawBlueprints& rawBlueprints) const {
    const auto* source = table.type->FindAttribute<BlueprintReaderAttribute>();
    if (!source) {
        logService.Warning(
            fmt::format("[BlueprintReader] Class {} does not have BlueprintReaderAttribute yet", table.type->fullName));
        return false;
    }
    if (source->BlueprintScope == BlueprintScope::Server)
        return false;

    const std::string text = RawTextOf(*source, rawBlueprints);
    if (text.empty()) {
        logService.Warning(fmt::format("[BlueprintReader] Unable to load {} from {}!!!", source->DataPath,
                                       source->IsLoadFromResource ? "resource folder" : "local folder"));
        return false;
    }
    const std::string file = source->DataPath + blueprintConfig.BlueprintFileType();
    try {
        table.As<IGenericBlueprintReader>()->DeserializeFromCsv(text, file);
    } catch (const std::exception& error) {
        // Most errors say where they are; the rest are told where at least the file is.
        const std::string_view message = error.what();
        throw InvalidDataError(message.find(file) == std::string_view::npos ? fmt::format("{}: {}", file, message)
                                                                            : std::string(message));
    }
    return true;
}

std::string BlueprintReaderManager::RawTextOf(const BlueprintReaderAttribute& source,
                                              const RawBlueprints& rawBlueprints) const {
    if (!blueprintConfig.IsResourceMode() && !source.IsLoadFromResource) {
        const auto found = rawBlueprints.find(source.DataPath + blueprintConfig.BlueprintFileType());
        if (found != rawBlueprints.end())
            return found->second;
        logService.Warning("[BlueprintReader] Blueprint " + source.DataPath +
                           " is not exists at the local folder, try to load from resource folder");
    }
    try {
        const std::string path = blueprintConfig.ResourceBlueprintPath() + source.DataPath;
        if (const auto asset = AssetDatabase::Current().LoadResource<TextAsset>(path))
            return asset->text;
        throw ContentError("There is no resource " + path);
    } catch (const std::exception&) {
        logService.Exception(std::current_exception(), "Load " + source.DataPath + " blueprint error!!!");
        return {};
    }
}

} // namespace Rowvane
