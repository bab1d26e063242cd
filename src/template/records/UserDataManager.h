#pragma once

#include "foundation/persistence/IHandleUserDataServices.h"
#include "template/Prelude.h"

namespace Kandrel {

/// The one instance of every record class, which the container hands out from its start.
struct LiveRecords {
    std::vector<Boxed> all;
};

/// Brings the stored state into the live records, and makes saves write those from then on.
class UserDataManager final : public Owner {
public:
    UserDataManager(LiveRecords& records, SignalBus& signalBus, IHandleUserDataServices& userData)
        : records(records), signalBus(signalBus), userData(userData) {}

    /// Ends after `UserDataLoadedSignal`. A record that cannot be read keeps its defaults.
    Task<> LoadUserData();

private:
    LiveRecords& records;
    SignalBus& signalBus;
    IHandleUserDataServices& userData;
};

} // namespace Kandrel
