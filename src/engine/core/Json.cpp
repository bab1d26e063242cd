#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::Json {
namespace {

using Node = nlohmann::ordered_json;
using enum TypeKind;

constexpr const char* typeKey = "$type";

/// Members that only mean something in a running scene.
bool IsTransient(const TypeInfo& type) {
    return type.kind == Dependency || type.kind == Reference || type.kind == Asset;
}

class Writer {
public:
    explicit Writer(Options options) : options(options) {}

    Node Write(ObjectRef value) {
        const TypeInfo& type = *value.type;
        switch (type.kind) {
        case Bool:
            return type.getInteger(value.address) != 0;
        case Enum:
            return type.getInteger(value.address);
        case Integer:
            return type.id == typeid(char) ? Node(ToText(value)) : Node::parse(ToText(value));
        case Float:
            return WriteFloat(value);
        case Text:
        case Parsed:
            return ToText(value);
        case Optional:
        case Pointer:
        case Any:
            return WriteHeld(value);
        case List:
        case Map:
            return WriteCollection(value);
        case Floats:
        case Tuple:
        case Class:
            return WriteMembers(value);
        case Asset:
        case Reference:
        case Dependency:
            break;
        }
        return nullptr;
    }

private:
    // By way of the shortest text, so that 0.1f is written as 0.1. JSON has no number for infinity: that stays text.
    static Node WriteFloat(ObjectRef value) {
        const std::string text = ToText(value);
        const double number = ParseAs<double>(text).value_or(0);
        return std::isfinite(number) ? Node(number) : Node(text);
    }

    Node WriteHeld(ObjectRef holder) {
        const ObjectRef held = holder.type->content(holder.address);
        if (!held)
            return nullptr;
        Node node = Write(held);
        if (!options.typeNames || holder.type->kind != Pointer || held.type == &holder.type->element() ||
            !node.is_object())
            return node;
        Node named{{typeKey, held.type->fullName}};
        named.update(node);
        return named;
    }

    Node WriteCollection(ObjectRef collection) {
        const TypeInfo& type = *collection.type;
        Node node = type.kind == Map ? Node::object() : Node::array();
        type.forEach(collection.address, [&](void* key, void* address) {
            const ObjectRef item{address, &type.element()};
            if (LeadsBack(item))
                return;
            if (key)
                node[ToText({key, &type.key()})] = Write(item);
            else
                node.push_back(Write(item));
        });
        return node;
    }

    Node WriteMembers(ObjectRef object) {
        Node node = Node::object();
        open.push_back(object);
        for (const MemberInfo& member : object.type->members) {
            const ObjectRef value = member.In(object.address);
            if (!IsTransient(*value.type) && !LeadsBack(value))
                node[std::string(member.name)] = Write(value);
        }
        open.pop_back();
        return node;
    }

    bool LeadsBack(ObjectRef value) const {
        if (value.type->kind != Pointer)
            return false;
        const ObjectRef held = value.type->content(value.address);
        return std::ranges::any_of(open, [&](ObjectRef o) { return o.address == held.address && o.type == held.type; });
    }

    Options options;
    std::vector<ObjectRef> open;
};

class Reader {
public:
    void Read(const Node& node, ObjectRef value) {
        const TypeInfo& type = *value.type;
        if (node.is_null())
            ReadNull(value);
        else if (IsScalar(type))
            ReadScalar(node, value);
        else if (type.kind == Optional)
            Read(node, {type.emplace(value.address), &type.element()});
        else if (type.kind == Pointer)
            ReadPointer(node, value);
        else if (type.kind == Any)
            type.hold(value.address, ReadAny(node));
        else if (type.kind == List || type.kind == Map)
            ReadCollection(node, value);
        else if (!IsTransient(type))
            ReadMembers(node, value);
    }

private:
    [[noreturn]] void Fail(std::string_view expected) const {
        throw Error(fmt::format("Expected {} at '/{}'", expected, fmt::join(path, "/")));
    }

    void ReadChild(std::string_view name, const Node& node, ObjectRef value) {
        path.emplace_back(name);
        Read(node, value);
        path.pop_back();
    }

    void ReadNull(ObjectRef value) const {
        const TypeInfo& type = *value.type;
        if (type.clear)
            type.clear(value.address);
        else if (type.kind == Text)
            FromText(value, "");
        else if (type.kind != Class || path.empty())
            Fail(type.name);
    }

    void ReadScalar(const Node& node, ObjectRef value) const {
        if (node.is_structured())
            Fail(value.type->name);
        std::string text = node.is_string() ? node.get<std::string>() : node.dump();
        if (node.is_number_float() && value.type->getInteger && text.ends_with(".0"))
            text.resize(text.size() - 2);
        if (!FromText(value, text))
            Fail(value.type->name);
    }

    void ReadPointer(const Node& node, ObjectRef pointer) {
        const TypeInfo* type = &pointer.type->element();
        if (node.is_object() && node.contains(typeKey) && node[typeKey] != type->fullName) {
            const Node& name = node[typeKey];
            const TypeInfo* named =
                name.is_string() ? TypeRegistry::Current().Find(name.get<std::string>(), type->id) : nullptr;
            if (!named)
                Fail("the name of a kind of " + type->name);
            type = named;
        }
        if (!type->create)
            Fail("the name of a kind of " + type->name);
        const Boxed object = type->Create();
        Read(node, object.View());
        pointer.type->hold(pointer.address, object);
    }

    Boxed ReadAny(const Node& node) {
        if (node.is_boolean())
            return Box(node.get<bool>());
        if (node.is_number_integer())
            return Box(node.get<std::int64_t>());
        if (node.is_number())
            return Box(node.get<double>());
        if (node.is_string())
            return Box(node.get<std::string>());
        Boxed collection = node.is_array() ? Box(std::vector<Boxed>()) : Box(OrderedMap<std::string, Boxed>());
        Read(node, collection.View());
        return collection;
    }

    void ReadCollection(const Node& node, ObjectRef collection) {
        const TypeInfo& type = *collection.type;
        if (type.kind == Map ? !node.is_object() : !node.is_array())
            Fail(type.kind == Map ? "an object" : "an array");
        type.clear(collection.address);
        for (const auto& [name, child] : node.items()) {
            const Boxed key = type.key ? type.key().Create() : Boxed();
            if (key && !FromText(key.View(), name))
                Fail("keys of type " + key.type->name);
            const Boxed item = type.element().Create();
            ReadChild(name, child, item.View());
            type.insert(collection.address, key.object.get(), item.object.get());
        }
    }

    void ReadMembers(const Node& node, ObjectRef object) {
        if (!node.is_object())
            Fail("an object");
        for (const auto& [name, child] : node.items()) {
            if (const MemberInfo* member = object.type->FindMember(name))
                ReadChild(name, child, member->In(object.address));
        }
    }

    std::vector<std::string> path;
};

} // namespace

std::string Write(ObjectRef value, Options options) {
    return Writer(options).Write(value).dump(-1, ' ', false, Node::error_handler_t::replace);
}

void Read(std::string_view text, ObjectRef value) {
    // Reading recurses, so a hostile text must not be able to nest without end.
    constexpr int deepest = 64;
    const auto limitDepth = [](int depth, Node::parse_event_t, Node&) {
        if (depth > deepest)
            throw Error("The text is nested too deeply");
        return true;
    };
    try {
        Reader().Read(Node::parse(text, limitDepth), value);
    } catch (const Node::exception& error) {
        throw Error(error.what());
    }
}

} // namespace Engine::Json
