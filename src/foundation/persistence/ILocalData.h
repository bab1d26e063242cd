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

    DESCRIBE(ILocalData, ())
};

/// Every stored record has been copied into its live instance.
struct UserDataLoadedSignal {};

} // namespace Brevant
