#pragma once

#include "engine/di/Pool.h"
#include "engine/di/SceneLoader.h"
#include "foundation/utilities/ReflectionUtils.h"

/// The bind-all operations bind every concrete registered class that is a `T`, in the order of registration.
namespace Brevant::InjectionUtils {

template <class T>
void BindAllDerivedTypes(Container& container, bool nonLazy = false, bool sameAssembly = false) {
    for (const TypeInfo* type : ReflectionUtils::GetAllDerivedTypes<T>(sameAssembly)) {
        Binding& binding = container.Bind(*type);
        if (nonLazy)
            binding.Eager();
    }
}

template <class T>
[[deprecated("Use BindAllDerivedTypes instead")]] void BindAllTypeDriveFrom(Container& container) {
    BindAllDerivedTypes<T>(container, true);
}

/// One eager instance of each class serves all of its interfaces.
template <class T>
void BindInterfacesAndSelfToAllTypeDriveFrom(Container& container) {
    for (const TypeInfo* type : ReflectionUtils::GetAllDerivedTypes<T>())
        container.Bind(*type).AsInterfacesAndSelf().Eager();
}

/// A pool for each class derived from `T`. An object returns to its pool when the last pointer to it goes.
template <class T>
class DerivedPools {
public:
    explicit DerivedPools(Container& container) : container(container) {}

    template <std::derived_from<T> Derived>
    std::shared_ptr<Derived> Spawn() {
        std::shared_ptr<void>& pool = pools[typeid(Derived)];
        if (!pool)
            pool = container.Create<Pool<Derived>>();
        return static_cast<Pool<Derived>*>(pool.get())->Spawn();
    }

private:
    Container& container;
    std::unordered_map<std::type_index, std::shared_ptr<void>> pools;
};

/// Resolve `DerivedPools<T>` to spawn.
template <class T>
void BindIFactoryForAllDriveTypeFromPool(Container& container) {
    container.Bind<DerivedPools<T>>();
}

/// The active scene's container; the app's while there is none.
inline Container& GetCurrentContainer() {
    return SceneLoader::Current().CurrentContainer();
}

} // namespace Brevant::InjectionUtils
