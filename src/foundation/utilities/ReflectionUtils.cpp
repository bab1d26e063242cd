/*
 * Queries and copies over described types, all working from TypeInfo records. Module filtering
 * goes by the text of the full name up to its first dot, and template matching by the text up to
 * the first "<". Copying picks between a member-wise copy and a pass through JSON, depending on
 * how the two classes are related.
 */
#include "foundation/utilities/ReflectionUtils.h"

#include "engine/core/Json.h"

namespace Brevant {
namespace {

std::string_view Before(std::string_view name, char separator) {
    // Without the separator, `find` gives npos and the whole name comes back, so a plain class
    // compares by its full name.
    return name.substr(0, name.find(separator));
}

std::vector<const TypeInfo*> OfModule(std::vector<const TypeInfo*> types, std::string_view module) {
    std::erase_if(types, [&](const TypeInfo* type) { return Before(type->fullName, '.') != module; });
    return types;
}

} // namespace

std::vector<const TypeInfo*> ReflectionUtils::GetTypesSafely(std::string_view module) {
    return OfModule(TypeRegistry::Current().All(), module);
}

std::vector<const TypeInfo*> ReflectionUtils::GetAllDerivedTypes(std::type_index base, bool sameAssembly) {
    const std::vector<const TypeInfo*> derived = TypeRegistry::Current().DerivedFrom(base);
    return sameAssembly ? OfModule(derived, Before(FullNameOf(base), '.')) : derived;
}

void ReflectionUtils::CopyTo(ObjectRef from, ObjectRef to) {
    // A target that is, or derives from, the source's class is copied through its base part;
    // members that the derived class adds stay as they were.
    if (void* same = to.type->Upcast(to.address, from.type->id))
        return CopyMembers(from, {same, from.type});
    for (const MemberInfo& source : from.type->members) {
        const MemberInfo* target = to.type->FindMember(source.name);
        // Types match by the address of their TypeInfo, so a member of the same name but another
        // type is left untouched.
        if (target && &target->type() == &source.type())
            Json::Read(Json::Write(source.In(from.address)), target->In(to.address));
    }
}

bool TypeExtension::IsSubclassOfRawGeneric(const TypeInfo& toCheck, const TypeInfo& baseType) {
    return Before(toCheck.fullName, '<') == Before(baseType.fullName, '<') ||
           std::ranges::any_of(toCheck.bases,
                               [&](const BaseInfo& base) { return IsSubclassOfRawGeneric(base.type(), baseType); });
}

} // namespace Brevant
