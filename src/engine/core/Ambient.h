#pragma once

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {

/// Base of a service of which the running app has one, reachable as `T::Current()` for exactly as long as it lives.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static T* TryCurrent() { return static_cast<T*>(current); }
    static T& Current() {
        if (!current)
            throw std::logic_error("No " + ShortNameOf(typeid(T)) + " is running");
        return *TryCurrent();
    }

protected:
    Ambient() { current = this; }
    ~Ambient() {
        if (current == this)
            current = nullptr;
    }

private:
    static inline Ambient* current = nullptr;
};

} // namespace Engine
