#pragma once

#include "engine/di/Container.h"

namespace Engine {

/// A factory of injected `T`s that takes them back for reuse. Bind it like any service: `Bind<Pool<T>>()`.
template <class T>
class Pool {
public:
    explicit Pool(Container& container) : container(container) {}

    /// The object returns to the pool, as it is, when the last pointer to it goes.
    std::shared_ptr<T> Spawn() {
        if (idle->empty())
            idle->push_back(container.Create<T>());
        std::shared_ptr<T> object = std::move(idle->back());
        idle->pop_back();
        T* address = object.get();
        return std::shared_ptr<T>(address, [object = std::move(object), home = std::weak_ptr(idle)](T*) mutable {
            if (const auto list = home.lock())
                list->push_back(std::move(object));
        });
    }

private:
    Container& container;
    std::shared_ptr<std::vector<std::shared_ptr<T>>> idle = std::make_shared<std::vector<std::shared_ptr<T>>>();
};

} // namespace Engine
