/*
 * Keeps pointers to descriptions in two forms, a map for lookup by id and a list that preserves
 * the order of registration. It copies nothing, so an added TypeInfo must outlive the registry.
 */
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

bool IsNamed(const TypeInfo& type, std::string_view name) {
    const std::string_view full = type.fullName;
    // "Timeline.SceneDirector" matches "Quillaro.Timeline.SceneDirector", but "Director" does not,
    // as no dot precedes it. The test of ends_with comes first and keeps the subtraction from
    // wrapping.
    return full.ends_with(name) && (full.size() == name.size() || full[full.size() - name.size() - 1] == '.');
}

} // namespace

const TypeInfo& Detail::RegisteredType(std::type_index id) {
    if (const TypeInfo* type = TypeRegistry::Current().Find(id))
        return *type;
    throw std::logic_error("The type " + FullNameOf(id) + " is not registered");
}

void TypeRegistry::Add(const TypeInfo& type) {
    if (byId.emplace(type.id, &type).second)
        types.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name, std::type_index base) const {
    const TypeInfo* found = nullptr;
    for (const TypeInfo* type : types) {
        if (!IsNamed(*type, name) || !type->IsA(base))
            continue;
        // The search goes on after a match, since only a full pass can show that the name is
        // ambiguous.
        if (found)
            throw std::runtime_error(fmt::format("'{}' could be {} or {}", name, found->fullName, type->fullName));
        found = type;
    }
    return found;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(std::type_index base) const {
    std::vector<const TypeInfo*> derived;
    std::ranges::copy_if(types, std::back_inserter(derived),
                         [&](const TypeInfo* type) { return !type->isAbstract && type->IsA(base); });
    return derived;
}

} // namespace Engine
