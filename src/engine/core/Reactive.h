#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// A value whose subscribers get the present value at once and then every change. Stored as `{"Value": ...}`.
template <class T>
class Reactive {
public:
    Reactive(T value = {}) : value(std::move(value)) {}
    /// Copies carry the value, never the subscribers.
    Reactive(const Reactive& other) : value(other.value) {}
    Reactive& operator=(const Reactive& other) {
        Set(other.value);
        return *this;
    }

    const T& Value() const { return value; }
    void Set(T next) {
        if (next == value)
            return;
        value = next;
        changed.Fire(next);
    }

    template <std::derived_from<Owner> Self, class Handler>
    Subscription Subscribe(Self& owner, Handler handler) const {
        const auto bound = BindHandler<const T&>(owner, std::move(handler));
        Subscription subscription = changed.Subscribe(owner, bound);
        bound(T(value));
        return subscription;
    }

private:
    template <class>
    friend struct TypeBuilder;

    T value;
    mutable Event<const T&> changed;
};

} // namespace Engine
