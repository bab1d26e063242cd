#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Owner.h"

namespace Engine {

/// Thrown when an empty handle, or one whose target was destroyed, is used.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A weak handle to an `Owner`, or to an interface that one implements. Tests false once the target is destroyed.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target(target), lifetime(target ? OwnerOf(*target).GetLifetime() : Lifetime()) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : target(other.TryGet()), lifetime(other.GetLifetime()) {}

    explicit operator bool() const { return static_cast<bool>(lifetime); }

    /// The target, or null when there is none any more.
    T* TryGet() const { return lifetime ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime)
            throw DeadReferenceError(target ? "The object has been destroyed" : "The reference is not set");
        return *target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(TryGet());
    }

    const Lifetime& GetLifetime() const { return lifetime; }

    /// Handles are equal when they were made from the same owner, dead or alive.
    bool operator==(const Ref& other) const { return lifetime == other.lifetime; }
    bool operator==(std::nullptr_t) const { return !lifetime; }

private:
    template <class U>
    static const Owner& OwnerOf(U& object) {
        if constexpr (std::derived_from<U, Owner>)
            return object;
        else
            return dynamic_cast<const Owner&>(object);
    }

    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace Engine
