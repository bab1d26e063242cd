/*
 * Walks enum values while skipping those whose names the enum itself declares as excluded. The
 * declaration is looked up when `WithoutExclusions` is called, and the filter keeps its own copy,
 * so the lazy walk does not depend on it afterwards.
 */
#pragma once

#include "foundation/collections/Enumerable.h"

#include <set>

namespace Brevant {

/// The members to leave out when walking an enum's values. A described enum declares them beside itself:
///
///     inline EnumEnumerableExcludeAttribute ExclusionsOf(Colour) { return {"Green"}; }
struct EnumEnumerableExcludeAttribute {
    std::set<std::string> exclusions;

    EnumEnumerableExcludeAttribute() = default;
    EnumEnumerableExcludeAttribute(std::initializer_list<std::string> names) : exclusions(names) {}

    template <class E>
        requires std::is_enum_v<E>
    bool IsExcluded(E enumValue) const {
        // An enum is never null, so the text is always there. A value without a described name is
        // looked up by its number as text.
        return exclusions.contains(*Elements::TextOf(enumValue));
    }
};

namespace EnumEnumerableExtensions {

template <class T>
concept EnumRange = std::ranges::input_range<T> && std::is_enum_v<Elements::Of<T>>;

template <EnumRange Range, class E = Elements::Of<Range>>
Enumerable<E> WithoutExclusions(Range&& enums) {
    EnumEnumerableExcludeAttribute declaration;
    // `E{}` only selects the overload by type. An enum that declares none leaves the set empty,
    // and every value passes.
    if constexpr (requires { ExclusionsOf(E{}); })
        declaration = ExclusionsOf(E{});
    return Filtered(std::forward<Range>(enums), [declaration](E value) { return !declaration.IsExcluded(value); });
}

template <EnumRange Range, std::invocable<Elements::Of<Range>> Action>
void ForEachWithoutExclusions(Range&& enums, Action executionPerItem) {
    std::ranges::for_each(WithoutExclusions(enums), std::move(executionPerItem));
}

} // namespace EnumEnumerableExtensions

} // namespace Brevant
