#pragma once

#include "foundation/Prelude.h"

namespace Brevant::ReflectionUtils {

/// The registered types of a module, which is a top namespace: "Brevant", "Quillaro".
std::vector<const TypeInfo*> GetTypesSafely(std::string_view module);

/// Every concrete registered class that is a `base`, in the order of registration; with `sameAssembly`, only those of
/// the module of `base`.
std::vector<const TypeInfo*> GetAllDerivedTypes(std::type_index base, bool sameAssembly = false);

template <class T>
std::vector<const TypeInfo*> GetAllDerivedTypes(bool sameAssembly = false) {
    return GetAllDerivedTypes(typeid(T), sameAssembly);
}

template <class T>
[[deprecated("Use GetAllDerivedTypes instead")]] std::vector<const TypeInfo*> GetAllDriveType() {
    return GetAllDerivedTypes<T>(true);
}

/// Copies each described member to the member of `to` with its name and type, if there is one. Within one class
/// the copy is shallow and a reactive member tells its subscribers; between unrelated classes it is what would be
/// stored.
void CopyTo(ObjectRef from, ObjectRef to);

template <class From, class To>
    requires(!std::same_as<From, ObjectRef>)
void CopyTo(const From& from, To& to) {
    CopyTo(ReflectDynamic(from), ReflectDynamic(to));
}

} // namespace Brevant::ReflectionUtils

namespace Brevant::TypeExtension {

/// Whether `toCheck` or a described base of it is `baseType`, or another instance of the template of `baseType`.
bool IsSubclassOfRawGeneric(const TypeInfo& toCheck, const TypeInfo& baseType);

/// The attribute of kind `T` on `type`, or null. Bases count only for a kind that says
/// `static constexpr bool Inherited = true`.
template <std::derived_from<Attribute> T>
const T* GetCustomAttribute(const TypeInfo& type) {
    const T* found = type.FindAttribute<T>();
    if constexpr (requires { requires T::Inherited; }) {
        for (auto base = type.bases.begin(); !found && base != type.bases.end(); ++base)
            found = GetCustomAttribute<T>(base->type());
    }
    return found;
}

template <std::derived_from<Attribute> T, class Instance>
const T* GetCustomAttribute(const Instance& instance) {
    return GetCustomAttribute<T>(*ReflectDynamic(instance).type);
}

} // namespace Brevant::TypeExtension
