#pragma once

#include "foundation/persistence/ILocalData.h"

namespace Brevant {

/// Stores one record of each class, and remembers every record it has seen so that all can be saved together.
class IHandleUserDataServices {
public:
    virtual ~IHandleUserDataServices() = default;

    /// Caches `data` unless a record of its class is cached already; with `force`, also writes `data` now.
    template <std::derived_from<ILocalData> T>
    Task<> Save(std::shared_ptr<T> data, bool force = false) {
        return Save(Binding::BoxShared(std::move(data)), force);
    }
    virtual Task<> Save(Boxed data, bool force) = 0;

    template <std::derived_from<ILocalData> T>
    Task<std::shared_ptr<T>> Load() {
        const std::vector<Boxed> records = co_await Load({&TypeOf<T>()});
        co_return records.front().As<T>();
    }
    /// A record for every class, in order: the cached one, else the stored one, else a fresh one. A stored text that
    /// is no record is logged and set aside, and gives a fresh one too.
    virtual Task<std::vector<Boxed>> Load(std::vector<const TypeInfo*> types) = 0;

    /// Writes every cached record in one batch.
    virtual Task<> SaveAll() = 0;

    /// Makes `live` the cached record of its class, so that saves write what the game holds. It must last until the
    /// app quits.
    virtual void ReplaceCached(ObjectRef live) = 0;
};

} // namespace Brevant
