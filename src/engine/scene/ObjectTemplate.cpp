/*
 * Turns a content node into a tree of objects in three steps. `Expander` first resolves
 * inheritance into one plain node tree, `Build` then makes the objects and their components from
 * it, and `Read` last fills the components in, with `Link` turning paths into references. Between
 * the last two steps `unread` carries pointers to both the expanded nodes and the new components,
 * so neither may move or go before the loop ends.
 */
#include "engine/scene/ObjectTemplate.h"

#include <cctype>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"

namespace Engine {
namespace {

using Kind = ContentNode::Kind;

// Counts the node itself too: a map of two plain values makes 3.
std::size_t CountNodes(const ContentNode& node) {
    std::size_t count = 1;
    for (const ContentNode& entry : node.entries)
        count += CountNodes(entry);
    return count;
}

/// Replaces every `extends`, an object's own and its children's, by what it stands for.
class Expander {
public:
    Expander(const AssetDatabase& assets, std::string address) : assets(assets), chain{std::move(address)} {}

    ContentNode Expand(ContentNode object) {
        // A child is expanded with the same `chain` as its parent, so a template that holds a
        // child extending that template fails instead of nesting without end.
        for (ContentNode& entry : object.entries) {
            if (entry.key == "children") {
                for (ContentNode& child : entry.entries)
                    child = Expand(std::move(child));
            }
        }
        const auto base = object.Take("extends");
        if (!base)
            return object;
        const std::string& address = base->Text();
        if (!assets.Contains(address))
            base->Fail(fmt::format("no template has the address '{}'", address));
        if (std::ranges::find(chain, address) != chain.end())
            base->Fail(fmt::format("'{}' extends itself", address));
        ContentNode source = assets.LoadSource(address);
        if (source.kind != ContentNode::Kind::Map)
            source.Fail("expected names with values");
        // Templates that each hold several copies of the next stand for a tree that grows with every step.
        nodes += CountNodes(source);
        // The total never goes down, unlike `chain`: if a template holds 10 children that extend a
        // second one, and that one holds 10 that extend a third, the third is counted 100 times.
        if (nodes > mostNodes)
            base->Fail(fmt::format("'{}' makes the object larger than {} values", address, mostNodes));
        chain.push_back(address);
        ContentNode merged = Expand(std::move(source));
        // Siblings may extend the same template; only nesting it within itself is an error.
        chain.pop_back();
        // The base is complete here, with its own bases merged in, so the object's entries have
        // the last word over the whole chain.
        merged.Merge(object);
        return merged;
    }

private:
    // Some fifty times what the largest story needs.
    static constexpr std::size_t mostNodes = 100'000;

    const AssetDatabase& assets;
    /// The templates being expanded, each within the one before.
    std::vector<std::string> chain;
    std::size_t nodes = 0;
};

void Link(const SceneObject& from, const ContentNode& path, ObjectRef reference) {
    const Ref<SceneObject> object = from.Find(path.Text());
    if (!object)
        path.Fail(fmt::format("there is no object '{}' from {}", path.text, from.Path()));
    const auto pointAt = [&](Owner* target) { return reference.type->setReference(reference.address, target); };
    // The object itself is tried first, then its components in their order; the first that the
    // reference accepts is taken, so with two that fit the earlier one wins.
    if (!pointAt(&*object) && !std::ranges::any_of(object->Components(), pointAt, &std::shared_ptr<Component>::get))
        path.Fail(fmt::format("expected a {} on {}", ShortNameOf(*reference.type->target), object->Path()));
}

} // namespace

struct ObjectTemplate::UnreadComponent {
    Component* component;
    const ContentNode* node;
};

void ObjectTemplate::Read(const ContentNode& node, ContentReader& reader) {
    ContentNode expanded = Expander(reader.Assets(), address).Expand(node);
    if (!address.empty())
        expanded.key = address;

    // Members are read last, when every object that they could refer to exists.
    std::vector<UnreadComponent> unread;
    root = Build(expanded, reader, unread);
    for (const UnreadComponent& entry : unread) {
        // Paths start from the object that the component sits on, so each component needs a reader
        // with a link of its own.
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
