#include "engine/scene/ObjectTemplate.h"

#include <cctype>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"

namespace Engine {
namespace {

using Kind = ContentNode::Kind;

/// The object with every `extends`, its own and its children's, replaced by what it stands for.
ContentNode Expand(ContentNode object, const AssetDatabase& assets, int depth = 0) {
    constexpr int deepest = 32;
    for (ContentNode& entry : object.entries) {
        if (entry.key == "children") {
            for (ContentNode& child : entry.entries)
                child = Expand(std::move(child), assets, depth);
        }
    }
    const auto base = object.Take("extends");
    if (!base)
        return object;
    if (!assets.Contains(base->Text()))
        base->Fail(fmt::format("no template has the address '{}'", base->text));
    if (depth > deepest)
        base->Fail(fmt::format("'{}' extends itself", base->text));
    ContentNode merged = Expand(assets.LoadSource(base->text), assets, depth + 1);
    merged.Merge(object);
    return merged;
}

void Link(const SceneObject& from, const ContentNode& path, ObjectRef reference) {
    const Ref<SceneObject> object = from.Find(path.Text());
    if (!object)
        path.Fail(fmt::format("there is no object '{}' from {}", path.text, from.Path()));
    const auto pointAt = [&](Owner* target) { return reference.type->setReference(reference.address, target); };
    if (!pointAt(&*object) && !std::ranges::any_of(object->Components(), pointAt, &std::shared_ptr<Component>::get))
        path.Fail(fmt::format("expected a {} on {}", ShortNameOf(*reference.type->target), object->Path()));
}

} // namespace

struct ObjectTemplate::UnreadComponent {
    Component* component;
    const ContentNode* node;
};

void ObjectTemplate::Read(const ContentNode& node, ContentReader& reader) {
    ContentNode expanded = Expand(node, reader.Assets());
    if (!address.empty())
        expanded.key = address;

    // Members are read last, when every object that they could refer to exists.
    std::vector<UnreadComponent> unread;
    root = Build(expanded, reader, unread);
    for (const UnreadComponent& entry : unread) {
        const auto link = std::bind_front(Link, std::cref(entry.component->Object()));
        ContentReader(reader.Assets(), link).Read(*entry.node, entry.component->Reflected());
    }
}

std::unique_ptr<SceneObject> ObjectTemplate::Build(const ContentNode& node, ContentReader& reader,
                                                   std::vector<UnreadComponent>& unread) {
    auto object = std::make_unique<SceneObject>(node.key);
    const std::map<std::string_view, ObjectRef> properties = {
        {"active", Reflect(object->active)},
        {"position", Reflect(object->localPosition)},
        {"rotation", Reflect(object->localRotation)},
        {"scale", Reflect(object->localScale)},
        {"tag", Reflect(object->tag)},
    };
    for (const ContentNode& entry : node.Entries(Kind::Map)) {
        if (const auto property = properties.find(entry.key); property != properties.end()) {
            reader.Read(entry, property->second);
        } else if (entry.key == "children") {
            for (const ContentNode& child : entry.Entries(Kind::Map))
                object->Adopt(Build(child, reader, unread));
        } else if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
            unread.push_back({&object->Add(ContentReader::FindType(entry, entry.key, typeid(Component))), &entry});
        } else {
            entry.Fail(fmt::format("expected a component, extends, position, rotation, scale, active, tag or "
                                   "children, not '{}'",
                                   entry.key));
        }
    }
    return object;
}

} // namespace Engine
