/*
 * Looks up and applies run-time type descriptions: it finds members, walks described bases,
 * converts scalars to and from text, and copies objects member by member. The work on actual
 * values goes through the function pointers in `TypeInfo`, where null means that the type lacks
 * the operation.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <charconv>

#include "engine/core/TypeName.h"

namespace Engine {

TypeInfo::TypeInfo(std::type_index id, TypeKind kind)
    : id(id), kind(kind), name(kind == TypeKind::Text ? "string" : ShortNameOf(id)),
      fullName(kind == TypeKind::Text ? "string" : FullNameOf(id)) {}

Boxed TypeInfo::Create() const {
    if (!create)
        throw std::logic_error(fullName + " cannot be created without arguments");
    return {create(), this};
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const {
    // Inherited members come first, so a base's member wins over a later one of the same name. The
    // result points into `members`.
    const auto found = std::ranges::find(members, memberName, &MemberInfo::name);
    return found == members.end() ? nullptr : &*found;
}

bool TypeInfo::IsA(std::type_index base) const {
    return id == base || std::ranges::any_of(bases, [&](const BaseInfo& direct) { return direct.type().IsA(base); });
}

void* TypeInfo::Upcast(void* object, std::type_index base) const {
    if (id == base)
        return object;
    for (const BaseInfo& direct : bases) {
        // Each step adjusts the address for one base, so the steps must be chained along the path.
        // With several paths to `base`, the first one found is taken.
        if (void* part = direct.type().Upcast(direct.upcast(object), base))
            return part;
    }
    return nullptr;
}

bool IsScalar(const TypeInfo& type) {
    return type.format || type.kind == TypeKind::Enum;
}

std::string ToText(ObjectRef value) {
    const TypeInfo& type = *value.type;
    if (type.format)
        return type.format(value.address);
    if (type.kind != TypeKind::Enum)
        throw std::logic_error(type.fullName + " has no text form");
    const std::int64_t number = type.getInteger(value.address);
    const auto found = std::ranges::find(type.enumerators, number, &Enumerator::value);
    // A value without a name is written as its number: 3 gives "3" when just 1 and 2 are named.
    return found == type.enumerators.end() ? std::to_string(number) : std::string(found->name);
}

bool FromText(ObjectRef value, std::string_view text) {
    const TypeInfo& type = *value.type;
    if (type.parse)
        return type.parse(value.address, text);
    if (type.kind != TypeKind::Enum)
        return false;
    if (const auto found = std::ranges::find(type.enumerators, text, &Enumerator::name);
        found != type.enumerators.end())
        return type.setInteger(value.address, found->value);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number: "12a" stops at the "a" and fails, as does an empty text.
    // `setInteger` comes last, so a failed parse leaves the value alone.
    return error == std::errc() && end == text.end() && type.setInteger(value.address, number);
}

void CopyMembers(ObjectRef from, ObjectRef to) {
    // Comparing addresses is enough, as each type has one description. A derived object is refused
    // as the source for its base.
    if (from.type != to.type)
        throw std::logic_error("Cannot copy a " + from.type->name + " into a " + to.type->name);
    for (const MemberInfo& member : from.type->members)
        member.assign(to.address, from.address);
}

} // namespace Engine
