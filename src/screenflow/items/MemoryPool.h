#pragma once

#include <unordered_map>

#include "engine/di/Pool.h"
#include "screenflow/Prelude.h"

namespace Brevant {

class IMemoryPool {
public:
    virtual ~IMemoryPool() = default;
    /// Does nothing for an object that is not out.
    virtual void Despawn(Owner& spawned) = 0;
};

/// A factory of objects that return by themselves: it holds each from `OnSpawned(pool)` to `OnDespawned()`.
template <class T>
class MemoryPool final : public Owner, public IMemoryPool {
public:
    explicit MemoryPool(Container& container) : idle(container) {}

    T& Spawn() {
        const std::shared_ptr<T> object = idle.Spawn();
        spawned.emplace(object.get(), object);
        object->OnSpawned(*this);
        return *object;
    }
    void Despawn(Owner& object) override {
        if (const auto entry = spawned.extract(&object))
            entry.mapped()->OnDespawned();
    }

private:
    Pool<T> idle;
    std::unordered_map<const Owner*, std::shared_ptr<T>> spawned;
};

} // namespace Brevant
