#pragma once

#include <unordered_map>

#include "engine/core/Ambient.h"
#include "engine/core/TypeOf.h"

namespace Engine {

/// The types that can be named in a file or found by their base. Each layer adds its own in one function, before the
/// app starts; afterwards the registry is only read, from any thread.
class TypeRegistry : public Ambient<TypeRegistry> {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    /// Adding a type again changes nothing.
    void Add(const TypeInfo& type);

    const TypeInfo* Find(std::type_index id) const;
    /// The type derived from `base` whose full name is, or ends in, `name`. Throws when several are.
    const TypeInfo* Find(std::string_view name, std::type_index base) const;

    /// Every concrete type that is or derives from `base`, in the order of registration.
    std::vector<const TypeInfo*> DerivedFrom(std::type_index base) const;
    const std::vector<const TypeInfo*>& All() const { return types; }

private:
    std::vector<const TypeInfo*> types;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

} // namespace Engine
