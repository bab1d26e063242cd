#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

/// A record that survives a restart. Its described members are what is stored, and it needs nothing else:
///
///     struct Wallet : ILocalData {
///         int Coins = 0;
///         DESCRIBE(Wallet, (ILocalData), Coins)
///     };
class ILocalData {
public:
    virtual ~ILocalData() = default;

    /// Runs once on a record that was made fresh because nothing usable was stored.
    virtual void Init() {}
    /// Throws `std::runtime_error` when a record read back holds what no play can store, so that it is set aside.
    virtual void CheckStored() const {}

    DESCRIBE(ILocalData, ())
};

/// Every stored record has been copied into its live instance.
struct UserDataLoadedSignal {};

} // namespace Brevant
