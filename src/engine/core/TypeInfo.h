#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Injection.h"

namespace Engine {

class Asset;
class Owner;
struct TypeInfo;

/// Types refer to each other through functions, so that a type may contain itself.
using TypeGetter = const TypeInfo& (*)();

/// An object together with its type. It owns nothing.
struct ObjectRef {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }
    /// The object as `T`, which is its type or a described base of it; otherwise null.
    template <class T>
    T* As() const;
};

/// An object of any type, shared. For values whose type is known only at run time.
struct Boxed {
    std::shared_ptr<void> object;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return object != nullptr; }
    ObjectRef View() const { return {object.get(), type}; }
    template <class T>
    std::shared_ptr<T> As() const {
        T* part = View().As<T>();
        return part ? std::shared_ptr<T>(object, part) : nullptr;
    }
};

/// What a type is to the code that stores, reads or animates it.
enum class TypeKind {
    Bool,
    Integer,
    Float,
    Text, ///< `std::string`.
    Enum,
    Parsed, ///< Has `ToText()` and `static std::optional<T> Parse(std::string_view)`: dates, GUIDs.
    Floats, ///< A vector or a colour: `members` are its floats.
    Optional,
    List,       ///< A vector, deque or set, or a class derived from one.
    Map,        ///< Any map, or a class derived from one.
    Tuple,      ///< A pair or tuple: `members` are its items.
    Class,      ///< Its `members` are those of its description; none if it has none.
    Pointer,    ///< `std::shared_ptr` to an object of the `element` type or of a registered subclass.
    Any,        ///< `Boxed`.
    Asset,      ///< `std::shared_ptr` to an `Asset`.
    Reference,  ///< `Ref<T>`.
    Dependency, ///< `Injected<T>`.
};

struct MemberInfo {
    std::string_view name;
    TypeGetter type;
    void* (*access)(void* object);
    /// Copies the member from one object of the class to another.
    void (*assign)(void* to, void* from);

    ObjectRef In(void* object) const { return {access(object), &type()}; }
};

/// A member function without result, with one parameter or none.
struct MethodInfo {
    std::string_view name;
    /// Null without a parameter.
    TypeGetter parameter;
    void (*invoke)(void* object, void* argument);
};

struct BaseInfo {
    TypeGetter type;
    void* (*upcast)(void* object);
};

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

/// The run-time description of a type. There is one for each type, from `TypeOf<T>()`, so addresses compare.
/// Of the operations, a type has those of its kind; the others are null.
struct TypeInfo {
    TypeInfo(std::type_index id, TypeKind kind);

    std::type_index id;
    TypeKind kind;
    /// Without namespaces.
    std::string name;
    /// With namespaces, joined by dots.
    std::string fullName;
    bool isAbstract = false;

    /// Direct bases.
    std::vector<BaseInfo> bases;
    /// The bases' members first, then the type's own, in the order of the descriptions.
    std::vector<MemberInfo> members;
    std::vector<MethodInfo> methods;
    std::vector<Enumerator> enumerators;
    std::vector<std::shared_ptr<const Attribute>> attributes;

    /// What an optional, list or pointer holds, and a map's value.
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    /// The `T` of an asset pointer, reference or dependency.
    const std::type_info* target = nullptr;

    /// Null without a default constructor.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Null without a constructor whose parameters are all dependencies.
    Detail::Constructor construct = nullptr;
    /// Null unless the class has the injection hook.
    IInjectable* (*asInjectable)(void* object) = nullptr;

    // Bool, Integer, Enum. The setter refuses what does not fit; 64-bit unsigned values go by their bits.
    std::int64_t (*getInteger)(const void* object) = nullptr;
    bool (*setInteger)(void* object, std::int64_t value) = nullptr;
    // Bool, Integer, Float, Text, Parsed; see `ToText` and `FromText`.
    std::string (*format)(const void* object) = nullptr;
    bool (*parse)(void* object, std::string_view text) = nullptr;

    // Optional, List, Map, Pointer, Any, Asset, Reference.
    void (*clear)(void* object) = nullptr;
    // Optional, Pointer, Any: what it holds, by its run-time type where that is registered.
    ObjectRef (*content)(void* object) = nullptr;
    // Optional: makes it hold a default value, which it returns.
    void* (*emplace)(void* object) = nullptr;
    // Pointer, Any: makes it hold `value`.
    void (*hold)(void* object, const Boxed& value) = nullptr;
    // List, Map. `key` is null for lists. `insert` moves from its arguments and refuses a key that is there.
    void (*forEach)(void* object, const std::function<void(void* key, void* value)>& visit) = nullptr;
    bool (*insert)(void* object, void* key, void* value) = nullptr;
    // Asset, Reference: the setters refuse a target of another type.
    bool (*setAsset)(void* object, const std::shared_ptr<Engine::Asset>& asset) = nullptr;
    Owner* (*getReference)(const void* object) = nullptr;
    bool (*setReference)(void* object, Owner* owner) = nullptr;
    // Dependency.
    void (*inject)(void* object, Resolver& resolver) = nullptr;

    /// A new default object; throws when the type has no default constructor.
    Boxed Create() const;
    const MemberInfo* FindMember(std::string_view memberName) const;
    /// Whether this is `base` or reaches it through described bases.
    bool IsA(std::type_index base) const;
    /// The `base` part of an object of this type, or null.
    void* Upcast(void* object, std::type_index base) const;

    template <class T>
    const T* FindAttribute() const {
        for (const auto& attribute : attributes) {
            if (const auto* found = dynamic_cast<const T*>(attribute.get()))
                return found;
        }
        return nullptr;
    }
};

template <class T>
T* ObjectRef::As() const {
    return address ? static_cast<T*>(type->Upcast(address, typeid(T))) : nullptr;
}

/// Whether values of the type are single words: booleans, numbers, texts, enumerations, dates.
bool IsScalar(const TypeInfo& type);

/// A scalar as text: "true", numbers in their shortest form with a point, an enumerator's name (else its number).
std::string ToText(ObjectRef value);

/// Reads what `ToText` writes, and an enumerator's number. False, with the value untouched, when the text is not one.
bool FromText(ObjectRef value, std::string_view text);

/// Copies every described member. Pointers and references are shared, not cloned.
void CopyMembers(ObjectRef from, ObjectRef to);

} // namespace Engine
