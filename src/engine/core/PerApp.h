#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Ambient.h"

namespace Engine {

/// Holds what would otherwise be static variables, so that they go with the app and the next launch starts clean.
class AppStatics : public Ambient<AppStatics> {
public:
    template <class T>
    T& Get() {
        std::shared_ptr<void>& value = values[typeid(T)];
        if (!value)
            value = std::make_shared<T>();
        return *static_cast<T*>(value.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> values;
};

/// The running app's one `T`, made on first use. Main thread only.
template <class T>
T& PerApp() {
    return AppStatics::Current().Get<T>();
}

} // namespace Engine
