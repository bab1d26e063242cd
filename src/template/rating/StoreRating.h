/*
 * Routes a request to rate the app from KandrelStoreRatingHandler to whichever IStoreRatingService
 * is bound, and keeps the player's rating as a preference. The installer binds the dummy, which
 * only logs. Launching and remembering are separate calls: LaunchStoreRating does not set the
 * mark, SetRating does.
 */
#pragma once

#include "engine/device/Device.h"
#include "foundation/logging/ILogService.h"
#include "template/Prelude.h"

namespace Kandrel {

class IStoreRatingService {
public:
    virtual ~IStoreRatingService() = default;
    virtual Task<> LaunchStoreRating() = 0;
};

/// For stores without a rating flow.
class DummyStoreRatingService final : public IStoreRatingService {
public:
    explicit DummyStoreRatingService(ILogService& logService) : logService(logService) {}

    Task<> LaunchStoreRating() override {
        logService.LogWithColor("Launch Rating", {0, 1, 1});
        return {};
    }

private:
    ILogService& logService;

    DESCRIBE(DummyStoreRatingService, (IStoreRatingService))
};

/// Launches the store's rating flow, and remembers for good that the player has rated.
class KandrelStoreRatingHandler {
public:
    static constexpr const char* StoreRatingLocalDataKey = "LD_StoreRating";

    explicit KandrelStoreRatingHandler(IStoreRatingService& storeRatingService)
        : storeRatingService(storeRatingService) {}

    // The task is dropped, so the caller gets no word of when the flow ends.
    void LaunchStoreRating() { storeRatingService.LaunchStoreRating(); }
    /// False does not undo an earlier rating.
    void SetRating(bool isRating) {
        if (!isRating)
            return;
        preferences.SetString(StoreRatingLocalDataKey, "TRUE");
        preferences.Commit();
    }
    // Only the key's presence counts; the stored "TRUE" is not compared.
    bool IsRating() const { return preferences.HasKey(StoreRatingLocalDataKey); }

private:
    IStoreRatingService& storeRatingService;
    Preferences& preferences = CurrentDevice().preferences;
};

namespace StoreRatingServiceInstaller {
inline void InstallBindings(Container& container) {
    // The handler knows only the interface, so another store service needs a change in this line
    // alone.
    container.Bind<DummyStoreRatingService>().As<IStoreRatingService>().Eager();
    container.Bind<KandrelStoreRatingHandler>().Eager();
}
} // namespace StoreRatingServiceInstaller

} // namespace Kandrel
