/*
 * Copies a tree in two passes. The first creates every object and component, copies their members
 * and records in a map which twin belongs to which original; the second walks the values of the
 * new components and cuts or redirects what still ties them to the originals. Redirecting waits
 * for the complete map, since a component can refer to an object that is copied after it.
 */
#include "engine/scene/CloneTree.h"

#include <unordered_map>

namespace Engine {
namespace {

using Counterparts = std::unordered_map<const Owner*, Owner*>;

/// Makes a value that was just copied independent of its original.
void Untie(ObjectRef value, const Counterparts& counterparts) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
    case TypeKind::Reference:
        // A null reference, or one that leads out of the tree, has no entry in the map and stays
        // as copied.
        if (const auto found = counterparts.find(type.getReference(value.address)); found != counterparts.end())
            type.setReference(value.address, found->second);
        break;
    case TypeKind::Dependency:
        type.clear(value.address);
        break;
    case TypeKind::Pointer:
        // The copied pointer still shares its content with the original. It gets content of its
        // own first, so that the fall through below unties the new object and not the shared one.
        if (const ObjectRef shared = type.content(value.address)) {
            const Boxed own = shared.type->Create();
            CopyMembers(shared, own.View());
            type.hold(value.address, own);
        }
        [[fallthrough]];
    case TypeKind::Optional:
        if (const ObjectRef held = type.content(value.address))
            Untie(held, counterparts);
        break;
    case TypeKind::List:
    case TypeKind::Map:
        type.forEach(value.address, [&](void*, void* item) { Untie({item, &type.element()}, counterparts); });
        break;
    case TypeKind::Tuple:
    case TypeKind::Class:
        for (const MemberInfo& member : type.members)
            Untie(member.In(value.address), counterparts);
        break;
    default:
        break;
    }
}

} // namespace

std::unique_ptr<SceneObject> CloneTree(const SceneObject& original) {
    Counterparts counterparts;
    const auto copy = [&](const auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        auto to = std::make_unique<SceneObject>(from.name);
        to->active = from.active;
        CopyMembers(Reflect(from), Reflect(*to));
        counterparts[&from] = to.get();
        for (const auto& component : from.components) {
            Component& twin = to->Add(*component->Reflected().type);
            CopyMembers(component->Reflected(), twin.Reflected());
            counterparts[component.get()] = &twin;
        }
        for (const auto& child : from.children)
            to->Adopt(self(self, *child));
        return to;
    };

    std::unique_ptr<SceneObject> root = copy(copy, original);
    for (const Component* component : root->ComponentsInChildren(true))
        Untie(component->Reflected(), counterparts);
    return root;
}

} // namespace Engine
