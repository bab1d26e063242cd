/*
 * Counts app starts in the session record and exposes the install date, which it only reads. The
 * count changes in answer to a signal, so Initialize has to run before that signal fires.
 */
#pragma once

#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "foundation/persistence/ILocalData.h"
#include "template/records/KandrelRecords.h"

namespace Kandrel {

class KandrelGameSessionDataController final : public Owner, public IKandrelControllerData, public IInitializable {
public:
    KandrelGameSessionDataController(KandrelGameSessionData& data, SignalBus& signalBus)
        : data(data), signalBus(signalBus) {}

    void Initialize() override {
        // Each firing adds one, so the count equals the number of starts only if the signal comes
        // once per run.
        signalBus.Subscribe<UserDataLoadedSignal>(*this, [this] { ++data.OpenTime; });
    }

    /// The number of app starts; it includes this one once the records are loaded.
    int OpenTime() const { return data.OpenTime; }
    DateTime FirstInstallDate() const { return data.FirstInstallDate; }

private:
    KandrelGameSessionData& data;
    SignalBus& signalBus;

    DESCRIBE(KandrelGameSessionDataController, (IKandrelControllerData, IInitializable))
};

} // namespace Kandrel
