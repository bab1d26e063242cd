/*
 * Turns C++ types into tables of type-erased functions, so that other code can read, write, fill
 * and build objects through a void pointer. KindOf sorts a type at compile time, Build runs the
 * Add functions that suit the kind, and TypeOf keeps the result in one static per type.
 * Descriptions link to each other by the address of TypeOf, not by its result, so a linked type is
 * described only when somebody follows the link. The stored functions trust their caller to pass
 * an object of exactly the described type.
 */
#pragma once

#include <array>
#include <charconv>
#include <utility>

#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Reactive.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeName.h"

namespace Engine {

template <class T>
struct TypeBuilder;

/// The description of `T`, made on first use from its `DESCRIBE` or from its shape. Safe from any thread.
template <class T>
const TypeInfo& TypeOf() {
    // A function-local static is built once, while other threads wait, and keeps its address, so a
    // pointer to it can be stored and compared. Build must not call TypeOf for the same type,
    // since that would re-enter the unfinished initialisation.
    static const TypeInfo info = TypeBuilder<T>::Build();
    return info;
}

/// `object` as its declared type.
template <class T>
ObjectRef Reflect(T& object) {
    // A const object shares the description of its plain type. The reference no longer shows the
    // const, so whoever reflects a const object may only read through the result.
    return {const_cast<std::remove_const_t<T>*>(&object), &TypeOf<std::remove_const_t<T>>()};
}

template <class T>
Boxed Box(T value) {
    // A literal or a view is copied into a std::string, so the box owns its characters.
    // std::string itself converts to a view too and must be excluded, or Box would call itself
    // forever.
    if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>)
        return Box(std::string(value));
    else
        return {std::make_shared<T>(std::move(value)), &TypeOf<T>()};
}

/// An enumerator's name, or any other scalar's text.
template <class T>
std::string TextOf(const T& value) {
    return ToText(Reflect(value));
}

template <class T>
std::optional<T> ParseAs(std::string_view text) {
    T value{};
    return FromText(Reflect(value), text) ? std::optional(std::move(value)) : std::nullopt;
}

namespace Detail {

/// Throws when the running app has not registered the type.
const TypeInfo& RegisteredType(std::type_index id);

} // namespace Detail

/// `object` as its run-time type, which must be registered unless it is the declared one.
template <class T>
ObjectRef ReflectDynamic(T& object) {
    // Only for a polymorphic type does typeid look at the object itself. The cast to a void
    // pointer then yields the start of the most derived object, which can differ from the address
    // of its T part, and the registered description needs that start.
    if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(object) != typeid(T))
            return {const_cast<void*>(dynamic_cast<const void*>(&object)), &Detail::RegisteredType(typeid(object))};
    }
    return Reflect(object);
}

namespace Detail {

template <class T, template <class...> class Template>
constexpr bool isInstance = false;
// Matches templates that take only type parameters; std::array, with its size, cannot be asked
// about.
template <template <class...> class Template, class... Arguments>
constexpr bool isInstance<Template<Arguments...>, Template> = true;

template <class T>
concept ParsedType = requires(const T value) {
    { value.ToText() } -> std::same_as<std::string>;
    { T::Parse(std::string_view()) } -> std::same_as<std::optional<T>>;
};

// Asking for `.second` on the result of emplace leaves out std::multimap, whose emplace returns a
// bare iterator.
template <class T>
concept MapType = requires(T map, typename T::key_type key, typename T::mapped_type value) {
    map.emplace(std::move(key), std::move(value)).second;
    map.clear();
};

// Maps would pass the insert test as well, hence the exclusion. Inserting at the end suits
// sequences, and sets too, which take the position as a hint.
template <class T>
concept ListType = !MapType<T> && requires(T list, typename T::value_type value) {
    list.insert(list.end(), std::move(value));
    list.clear();
};

template <class T>
consteval TypeKind KindOf() {
    using enum TypeKind;
    // The first match wins, so the order matters: bool is also integral, and std::string would
    // otherwise pass as a list of characters. A std::vector<int> fails each test down to ListType
    // and becomes List. Class is what remains.
    if constexpr (std::is_same_v<T, bool>)
        return Bool;
    else if constexpr (std::is_integral_v<T>)
        return Integer;
    else if constexpr (std::is_floating_point_v<T>)
        return Float;
    else if constexpr (std::is_enum_v<T>)
        return Enum;
    else if constexpr (std::is_same_v<T, std::string>)
        return Text;
    else if constexpr (boost::mp11::mp_contains<std::tuple<Vector2, Vector3, Vector4, Color>, T>::value)
        return Floats;
    else if constexpr (std::is_same_v<T, Boxed>)
        return Any;
    else if constexpr (isInstance<T, std::optional>)
        return Optional;
    else if constexpr (isInstance<T, std::pair> || isInstance<T, std::tuple>)
        return Tuple;
    else if constexpr (isInstance<T, Ref>)
        return Reference;
    else if constexpr (isInstance<T, Injected>)
        return Dependency;
    else if constexpr (isInstance<T, std::shared_ptr>)
        return std::is_base_of_v<Engine::Asset, typename T::element_type> ? Asset : Pointer;
    else if constexpr (ParsedType<T>)
        return Parsed;
    else if constexpr (MapType<T>)
        return Map;
    else if constexpr (ListType<T>)
        return List;
    else
        return Class;
}

// Left undefined, so that describing a public method of another form, such as one that is const,
// returns a value or takes two arguments, stops the build.
template <class>
struct MethodTraits;
template <class Self>
struct MethodTraits<void (Self::*)()> {
    using Parameter = void;
};
// A parameter declared as const std::string& gives std::string, the type of object that a caller
// has to provide.
template <class Self, class Argument>
struct MethodTraits<void (Self::*)(Argument)> {
    using Parameter = std::remove_cvref_t<Argument>;
};

} // namespace Detail

/// Fills in a `TypeInfo`. Everything that works on types is written once against that, not here.
template <class T>
struct TypeBuilder {
    // A kind may pass several of these tests: an int gets both the integer and the text functions,
    // a list both the collection and the class ones. Functions that do not suit the kind stay
    // unset, so users must check the kind or the function first.
    static TypeInfo Build() {
        using enum TypeKind;
        constexpr TypeKind kind = Detail::KindOf<T>();
        TypeInfo info(typeid(T), kind);
        // Without a default constructor, `create` stays unset. The shared_ptr is made as one of T
        // before it becomes one of void, and so still deletes a T.
        if constexpr (std::is_default_constructible_v<T>)
            info.create = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };

        if constexpr (kind == Bool || kind == Integer || kind == Enum)
            AddInteger(info);
        if constexpr (kind == Bool || kind == Integer || kind == Float || kind == Text || kind == Parsed)
            AddText(info);
        if constexpr (kind == Floats || kind == Tuple)
            AddItems(info);
        if constexpr (kind == List || kind == Map)
            AddCollection(info);
        if constexpr (kind == Class || kind == List || kind == Map)
            AddClass(info);
        if constexpr (kind == Optional || kind == Pointer || kind == Any || kind == Asset || kind == Reference ||
                      kind == Dependency)
            AddHolder(info);
        return info;
    }

private:
    // A cast from void adjusts nothing: the pointer must have been taken from a T, not from one of
    // its bases. Functions that receive a const object go through here as well and must only read.
    static T& Self(const void* object) { return *static_cast<T*>(const_cast<void*>(object)); }

    // `access` is a member pointer or a function that returns a reference; std::invoke handles
    // both. As a template argument it needs no capture in the lambdas.
    template <auto access>
    static void AddMember(TypeInfo& info, std::string_view name) {
        using Member = std::remove_reference_t<decltype(std::invoke(access, std::declval<T&>()))>;
        // TypeOf is stored uncalled, which lets a class hold a list of its own type. The name is
        // only a view, so its text must live as long as the description. The second function
        // assigns, so each member must be assignable, and both its pointers must be to a T.
        info.members.push_back(
            {name, &TypeOf<Member>, [](void* object) -> void* { return &std::invoke(access, Self(object)); },
             [](void* to, void* from) { std::invoke(access, Self(to)) = std::invoke(access, Self(from)); }});
    }

    template <auto method>
    static void AddMethod(TypeInfo& info, std::string_view name) {
        using Parameter = typename Detail::MethodTraits<decltype(method)>::Parameter;
        // A null parameter type tells the caller that the method takes nothing; the second pointer
        // is then ignored.
        if constexpr (std::is_void_v<Parameter>) {
            info.methods.push_back({name, nullptr, [](void* object, void*) { (Self(object).*method)(); }});
        } else {
            // The argument must point to a live object of exactly the Parameter type. It is passed
            // as an lvalue, so a method that takes it by value gets a copy.
            info.methods.push_back({name, &TypeOf<Parameter>, [](void* object, void* argument) {
                                        (Self(object).*method)(*static_cast<Parameter*>(argument));
                                    }});
        }
    }

    // std::conditional_t picks a trait and `::type` is read afterwards, so std::underlying_type is
    // never asked about a type that is no enum.
    static void AddInteger(TypeInfo& info) {
        using Number =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        info.getInteger = [](const void* object) { return static_cast<std::int64_t>(Self(object)); };
        info.setInteger = [](void* object, std::int64_t value) {
            // The value fits if it survives the trip to the narrow type and back. For an 8-bit
            // unsigned number 300 becomes 44, so it is refused and the object keeps its value; for
            // a bool, 2 becomes 1 and is refused too. A 64-bit unsigned number keeps its bits, so
            // its largest value is read and set as -1.
            const bool fits = static_cast<std::int64_t>(static_cast<Number>(value)) == value;
            if (fits)
                Self(object) = static_cast<T>(value);
            return fits;
        };
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
                [&](auto entry) { info.enumerators.push_back({entry.name, static_cast<std::int64_t>(entry.value)}); });
        }
    }

    // The whole text must match, with no spaces trimmed; anything else gives nullopt.
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
        } else if constexpr (std::is_same_v<T, char>) {
            // A char is its character, not its code: "7" gives '7', and "65" is refused.
            return text.size() == 1 ? std::optional(text.front()) : std::nullopt;
        } else if constexpr (std::is_arithmetic_v<T>) {
            T number{};
            // std::from_chars stops at the first character it cannot use, so "12x" yields 12 with
            // `end` at the x, and the test of `end` refuses it. Empty text and numbers out of
            // range come back as errors.
            const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
            return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
        } else {
            return T::Parse(text);
        }
    }

    static void AddText(TypeInfo& info) {
        info.format = [](const void* object) {
            if constexpr (Detail::ParsedType<T>)
                return Self(object).ToText();
            else
                return fmt::format("{}", Self(object));
        };
        // Parses into a separate value first, so text that is refused leaves the object as it was.
        info.parse = [](void* object, std::string_view text) {
            std::optional<T> value = Parse(text);
            if (value)
                Self(object) = std::move(*value);
            return value.has_value();
        };
    }

    // Returns a reference into the object, never a copy, because AddMember takes its address. Each
    // index makes a separate function, which can serve as a template argument.
    template <std::size_t index>
    static auto& Item(T& object) {
        if constexpr (std::is_same_v<T, Color>)
            return object.*std::array{&Color::r, &Color::g, &Color::b, &Color::a}[index];
        else if constexpr (Detail::KindOf<T>() == TypeKind::Floats)
            return object[index];
        else
            return std::get<index>(object);
    }

    static void AddItems(TypeInfo& info) {
        using Names = std::array<std::string_view, 4>;
        // Adds one member per index, in order: a Vector2 gets x and y and leaves the other names
        // unused. There are four names, so a tuple may have at most four items; `at` throws for a
        // fifth.
        const auto add = [&]<std::size_t... index>(std::index_sequence<index...>, const Names& names) {
            (AddMember<&Item<index>>(info, names.at(index)), ...);
        };
        if constexpr (Detail::KindOf<T>() == TypeKind::Tuple)
            add(std::make_index_sequence<std::tuple_size_v<T>>(), {"Item1", "Item2", "Item3", "Item4"});
        else if constexpr (std::is_same_v<T, Color>)
            add(std::make_index_sequence<4>(), {"r", "g", "b", "a"});
        else
            add(std::make_index_sequence<T::length()>(), {"x", "y", "z", "w"});
    }

    static void AddCollection(TypeInfo& info) {
        info.clear = [](void* object) { Self(object).clear(); };
        if constexpr (Detail::MapType<T>) {
            using Key = typename T::key_type;
            using Value = typename T::mapped_type;
            info.key = &TypeOf<Key>;
            info.element = &TypeOf<Value>;
            // Visits in the map's own order. The key loses its const only to fit the signature: a
            // visitor must not change it, or the map could no longer find the entry, nor add or
            // remove entries during the walk.
            info.forEach = [](void* object, const std::function<void(void*, void*)>& visit) {
                for (const auto& [key, value] : Self(object))
                    visit(const_cast<Key*>(&key), const_cast<Value*>(&value));
            };
            // An existing key keeps its old value and gives false. Key and value are handed over
            // as rvalues, so the caller should not use their contents afterwards, whatever the
            // result.
            info.insert = [](void* object, void* key, void* value) {
                return Self(object)
                    .emplace(std::move(*static_cast<Key*>(key)), std::move(*static_cast<Value*>(value)))
                    .second;
            };
        } else {
            using Value = typename T::value_type;
            info.element = &TypeOf<Value>;
            // Reading as const lets one loop serve sequences and sets. Lists have no key, so the
            // visitor gets null for it.
            info.forEach = [](void* object, const std::function<void(void*, void*)>& visit) {
                for (const Value& value : std::as_const(Self(object)))
                    visit(nullptr, const_cast<Value*>(&value));
            };
            info.insert = [](void* object, void*, void* value) {
                Self(object).insert(Self(object).end(), std::move(*static_cast<Value*>(value)));
                return true;
            };
        }
    }

    /// Boost's own walk of inherited members would insist on a description of every interface.
    template <class Level>
    static void AddMembersOf(TypeInfo& info) {
        namespace describe = boost::describe;
        using boost::mp11::mp_for_each;
        // Bases come first, so inherited members precede the class's own. The accessors are made
        // for T, not for Level, so they take a pointer to the whole object and reach the inherited
        // part themselves. A level without a description adds nothing and ends the walk there.
        if constexpr (describe::has_describe_members<Level>::value) {
            mp_for_each<describe::describe_bases<Level, describe::mod_public>>(
                [&](auto base) { AddMembersOf<typename decltype(base)::type>(info); });
            mp_for_each<describe::describe_members<Level, describe::mod_public>>(
                [&](auto member) { AddMember<decltype(member)::pointer>(info, member.name); });
            mp_for_each<describe::describe_members<Level, describe::mod_public | describe::mod_function>>(
                [&](auto method) { AddMethod<decltype(method)::pointer>(info, method.name); });
        }
    }

    static void AddClass(TypeInfo& info) {
        namespace describe = boost::describe;
        info.isAbstract = std::is_abstract_v<T>;
        info.construct = Detail::FindConstructor<T>();
        // The conversion is made here, where T is known, because the IInjectable part need not lie
        // at the start of the object.
        if constexpr (std::derived_from<T, IInjectable>)
            info.asInjectable = [](void* object) -> IInjectable* { return &Self(object); };
        if constexpr (Detail::isInstance<T, Reactive>)
            AddMember<&T::value>(info, "Value");

        if constexpr (describe::has_describe_members<T>::value) {
            boost::mp11::mp_for_each<describe::describe_bases<T, describe::mod_public>>([&](auto base) {
                using Base = typename decltype(base)::type;
                // Only direct bases are listed; further ones are reached through the description
                // of each. The cast moves the pointer to the base part, which for a second base
                // usually lies at another address.
                info.bases.push_back(
                    {&TypeOf<Base>, [](void* object) -> void* { return static_cast<Base*>(&Self(object)); }});
            });
            AddMembersOf<T>(info);
        }
        // The null pointer only selects the overload. It is a T** because a pointer to a derived
        // class would convert to one of its base, and the derived class would then take over the
        // base's attributes; pointers to pointers do not convert.
        if constexpr (requires(T** self) { DescribeAttributes(self); }) {
            std::apply([&]<class... Kinds>(
                           Kinds... values) { info.attributes = {std::make_shared<Kinds>(std::move(values))...}; },
                       DescribeAttributes(static_cast<T**>(nullptr)));
        }
    }

    static void AddHolder(TypeInfo& info) {
        using enum TypeKind;
        constexpr TypeKind kind = Detail::KindOf<T>();
        // Assigning a fresh T empties the holder.
        info.clear = [](void* object) { Self(object) = T(); };
        if constexpr (kind == Optional) {
            info.element = &TypeOf<typename T::value_type>;
            info.content = [](void* object) { return Self(object) ? Reflect(*Self(object)) : ObjectRef(); };
            // Replaces any present value with a default-made one and returns its address, to be
            // filled in place.
            info.emplace = [](void* object) -> void* { return &Self(object).emplace(); };
        } else if constexpr (kind == Pointer) {
            using Target = typename T::element_type;
            info.element = &TypeOf<Target>;
            // Shows the object as what it is at run time, so a derived object shows its own
            // members; if that type is not registered, this throws.
            info.content = [](void* object) { return Self(object) ? ReflectDynamic(*Self(object)) : ObjectRef(); };
            info.hold = [](void* object, const Boxed& value) { Self(object) = value.As<Target>(); };
        } else if constexpr (kind == Any) {
            info.content = [](void* object) { return Self(object).View(); };
            info.hold = [](void* object, const Boxed& value) { Self(object) = value; };
        } else if constexpr (kind == Asset) {
            using Target = typename T::element_type;
            info.target = &typeid(Target);
            // The result of the cast is assigned even when it is null: an asset of the wrong type
            // empties the handle and returns false.
            info.setAsset = [](void* object, const std::shared_ptr<Engine::Asset>& asset) {
                return (Self(object) = std::dynamic_pointer_cast<Target>(asset)) != nullptr;
            };
        } else if constexpr (kind == Reference) {
            using Target = typename T::Target;
            info.target = &typeid(Target);
            info.getReference = [](const void* object) { return dynamic_cast<Owner*>(Self(object).TryGet()); };
            // As with assets, an owner that is not a Target, or a null one, is assigned as null
            // and reported by the result.
            info.setReference = [](void* object, Owner* owner) {
                return static_cast<bool>(Self(object) = dynamic_cast<Target*>(owner));
            };
        } else {
            using Target = boost::mp11::mp_first<T>;
            info.target = &typeid(Target);
            // The resolver must return the address of exactly a Target, never null: the cast from
            // void cannot adjust it, and it is dereferenced at once.
            info.inject = [](void* object, Resolver& resolver) {
                Self(object) = *static_cast<Target*>(resolver.ResolveOne(typeid(Target)));
            };
        }
    }
};

} // namespace Engine
