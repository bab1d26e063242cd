#include "engine/core/Json.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/OrderedMap.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::Json {
namespace {

using Node = nlohmann::ordered_json;
using enum TypeKind;

constexpr const char* typeKey = "$type";
// Reading recurses, so a hostile text must not be able to nest without end.
constexpr std::size_t deepest = 64;

std::string Place(const std::vector<std::string>& path) {
    return fmt::format("'/{}'", fmt::join(path, "/"));
}

[[noreturn]] void GivenTwice(std::string_view key, const std::vector<std::string>& path) {
    throw Error(fmt::format("The key '{}' is given twice at {}", key, Place(path)));
}

bool IsCollection(const TypeInfo& type) {
    return type.kind == List || type.kind == Map;
}

const char* ExpectedCollection(const TypeInfo& type) {
    return type.kind == Map ? "an object" : "an array";
}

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
            // The keys of a map differ, so each is appended without the lookup that costs the square of their number.
            if (key)
                node.get_ref<Node::object_t&>().Container::emplace_back(ToText({key, &type.key()}), Write(item));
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

/// Builds the tree as the library's own parser does, except that it appends each member where that parser looks it up
/// first (which costs the square of the number of members), and refuses a key given twice in an object.
class TreeBuilder final : public nlohmann::json_sax<Node> {
public:
    Node Take() { return std::move(root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Node::binary(std::move(value))); }
    bool start_object(std::size_t /*size*/) override { return Open(Node::object()); }
    bool start_array(std::size_t /*size*/) override { return Open(Node::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Level& level = open.back();
        if (!level.keys.insert(name).second)
            GivenTwice(name, PathOfOpen());
        level.node->get_ref<Node::object_t&>().Container::emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        throw Error(error.what());
    }

private:
    struct Level {
        Node* node;
        std::unordered_set<std::string> keys;
    };

    bool Add(Node value) {
        Put(std::move(value));
        return true;
    }

    Node& Put(Node value) {
        if (open.empty())
            return root = std::move(value);
        Node& parent = *open.back().node;
        if (parent.is_array())
            return parent.emplace_back(std::move(value));
        return parent.get_ref<Node::object_t&>().back().second = std::move(value);
    }

    bool Open(Node container) {
        if (open.size() >= deepest)
            throw Error("The text is nested too deeply");
        open.push_back({&Put(std::move(container)), {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    /// Each open container holds the next one as its last member.
    std::vector<std::string> PathOfOpen() const {
        std::vector<std::string> path;
        for (std::size_t i = 0; i + 1 < open.size(); ++i) {
            const Node& node = *open[i].node;
            path.push_back(node.is_array() ? std::to_string(node.size() - 1)
                                           : node.get_ref<const Node::object_t&>().back().first);
        }
        return path;
    }

    Node root;
    std::vector<Level> open;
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
        else if (IsCollection(type))
            ReadCollection(node, value);
        else if (!IsTransient(type))
            ReadMembers(node, value);
    }

private:
    [[noreturn]] void Fail(std::string_view expected) const {
        throw Error(fmt::format("Expected {} at {}", expected, Place(path)));
    }

    void ReadChild(std::string_view name, const Node& node, ObjectRef value) {
        path.emplace_back(name);
        Read(node, value);
        path.pop_back();
    }

    // Null as an entry of a list or a map, or as the whole text, is never written, so it is not the record.
    void ReadNull(ObjectRef value) const {
        const TypeInfo& type = *value.type;
        if (IsCollection(type))
            Fail(ExpectedCollection(type));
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
            Fail(ExpectedCollection(type));
        type.clear(collection.address);
        for (const auto& [name, child] : node.items()) {
            const Boxed key = type.key ? type.key().Create() : Boxed();
            if (key && !FromText(key.View(), name))
                Fail("keys of type " + key.type->name);
            const Boxed item = type.element().Create();
            ReadChild(name, child, item.View());
            // Two texts can name one key, as "01" and "1" do.
            if (!type.insert(collection.address, key.object.get(), item.object.get()))
                GivenTwice(name, path);
        }
    }

    void ReadMembers(const Node& node, ObjectRef object) {
        if (!node.is_object())
            Fail("an object");
        for (const auto& [name, child] : node.items()) {
            const MemberInfo* member = object.type->FindMember(name);
            if (!member)
                continue;
            // Stored records may hold a list or a map member as null, which reads as empty.
            if (const ObjectRef field = member->In(object.address); child.is_null() && IsCollection(*field.type))
                field.type->clear(field.address);
            else
                ReadChild(name, child, field);
        }
    }

    std::vector<std::string> path;
};

} // namespace

std::string Write(ObjectRef value, Options options) {
    return Writer(options).Write(value).dump(-1, ' ', false, Node::error_handler_t::replace);
}

void Read(std::string_view text, ObjectRef value) {
    try {
        TreeBuilder builder;
        Node::sax_parse(text, &builder);
        Reader().Read(builder.Take(), value);
    } catch (const Node::exception& error) {
        throw Error(error.what());
    }
}

} // namespace Engine::Json
