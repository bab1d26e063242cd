#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// `dynamic_cast<T*>(object)` for loops that run every frame. A failing dynamic_cast walks the whole class tree and
/// compares type names on the way, so this keeps the answer for each dynamic type: where its `T` lies, or that it has
/// none. For a `From` that occurs once in every class that derives from it, such as a component.
template <class T, class From>
T* Cast(From* object) {
    static_assert(std::is_polymorphic_v<From> && std::is_const_v<T> >= std::is_const_v<From>);
    if (!object)
        return nullptr;
    using Bytes = std::conditional_t<std::is_const_v<From>, const std::byte*, std::byte*>;
    // Per thread, so that it needs no lock. The layout of a class is the same for every app.
    thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
    auto [known, isNew] = offsets.try_emplace(&typeid(*object));
    if (isNew) {
        if (T* found = dynamic_cast<T*>(object))
            known->second = reinterpret_cast<const std::byte*>(found) - reinterpret_cast<const std::byte*>(object);
    }
    return known->second ? reinterpret_cast<T*>(reinterpret_cast<Bytes>(object) + *known->second) : nullptr;
}

} // namespace Engine
