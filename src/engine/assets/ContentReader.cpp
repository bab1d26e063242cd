/*
 * Fills a described object from a tree of nodes, with the type of the target deciding how a node
 * is read. `Read` picks the branch and the helpers call it again for their parts, so nesting in
 * the YAML becomes recursion, down to `ReadScalar`, which turns text into a value. An asset is
 * either loaded by its address through the database or built in place by `ReadAsset`. A mistake
 * throws at once, and what was written to the target before it stays written.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

using Kind = ContentNode::Kind;

std::string NamesOf(const auto& entries) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const auto& entry : entries)
        names.push_back(entry.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

void ReadScalar(const ContentNode& at, std::string_view text, ObjectRef value) {
    if (FromText(value, text))
        return;
    const TypeInfo& type = *value.type;
    const std::string expected = type.kind == TypeKind::Enum ? "one of " + NamesOf(type.enumerators) : type.name;
    at.Fail(fmt::format("expected {}, not '{}'", expected, text));
}

Color ReadHexColor(const ContentNode& node) {
    const std::string_view text = node.text;
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is not a hex digit, so it must have reached
    // the end: "#12G456" stops at the G and fails.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        node.Fail("expected a colour, \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Six digits carry no alpha, so they move up a byte and get a full one: "#FF8000" becomes
    // 0xFF8000FF, which reads as 1, 0.502, 0, 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

// The order of the branches matters. An injected member is refused even when the node is null. A
// null then empties a type that has `clear`; for other types it goes on to the branch of their
// kind, where a scalar fails in `Text` and a class keeps its values, because a null has no
// entries.
void ContentReader::Read(const ContentNode& node, ObjectRef value) {
    using enum TypeKind;
    const TypeInfo& type = *value.type;
    if (auto* raw = value.As<ContentNode>())
        *raw = node;
    else if (type.kind == Dependency)
        node.Fail(fmt::format("'{}' is injected and cannot be set", node.key));
    else if (node.kind == Kind::Null && type.clear)
        type.clear(value.address);
    else if (IsScalar(type))
        ReadScalar(node, node.Text(), value);
    else if (type.kind == Floats || type.kind == Tuple)
        ReadItems(node, value);
    else if (type.kind == Optional)
        Read(node, {type.emplace(value.address), &type.element()});
    else if (type.kind == List || type.kind == Map)
        ReadCollection(node, value);
    else if (type.kind == Pointer)
        ReadPointer(node, value);
    else if (type.kind == Any)
        type.hold(value.address, Box(node.Text()));
    else if (type.kind == Asset)
        ReadAssetPointer(node, value);
    else if (type.kind == Class)
        ReadMembers(node, value);
    else if (linker)
        linker(node, value);
    else
        node.Fail("only a component can refer to an object");
}

// A scalar goes to each member, so 2 gives a vector of three the value (2, 2, 2). A shorter list
// sets the leading members and leaves the rest as they were.
void ContentReader::ReadItems(const ContentNode& node, ObjectRef value) {
    const auto& members = value.type->members;
    if (node.kind != Kind::Scalar) {
        const auto& items = node.Entries(Kind::List);
        if (items.empty() || items.size() > members.size())
            node.Fail(fmt::format("expected a list of up to {} values", members.size()));
        for (std::size_t i = 0; i < items.size(); ++i)
            Read(items[i], members[i].In(value.address));
    } else if (auto* color = value.As<Color>()) {
        *color = ReadHexColor(node);
    } else {
        for (const MemberInfo& member : members)
            Read(node, member.In(value.address));
    }
}

void ContentReader::ReadCollection(const ContentNode& node, ObjectRef collection) {
    const TypeInfo& type = *collection.type;
    // Content replaces what the collection held, so defaults do not mix with it.
    type.clear(collection.address);
    for (const ContentNode& entry : node.Entries(type.key ? Kind::Map : Kind::List)) {
        // Only a map has a key type; for a list the key stays empty and is not read.
        const Boxed key = type.key ? type.key().Create() : Boxed();
        if (key)
            ReadScalar(entry, entry.key, key.View());
        const Boxed item = type.element().Create();
        Read(entry, item.View());
        type.insert(collection.address, key.object.get(), item.object.get());
    }
}

// Members that the node does not name keep the values that the object already has.
void ContentReader::ReadMembers(const ContentNode& node, ObjectRef object) {
    for (const ContentNode& entry : node.Entries(Kind::Map)) {
        const MemberInfo* member = object.type->FindMember(entry.key);
        if (!member)
            entry.Fail(fmt::format("{} has no member '{}'; it has: {}", object.type->name, entry.key,
                                   NamesOf(object.type->members)));
        Read(entry, member->In(object.address));
    }
}

void ContentReader::ReadPointer(ContentNode node, ObjectRef pointer) {
    const TypeInfo& declared = pointer.type->element();
    // Taken out of this method's own copy of the node, or `ReadMembers` would look up "type" as a
    // member.
    const auto name = node.Take("type");
    if (!name && !declared.create)
        node.Fail("expected 'type' with the name of a kind of " + declared.name);
    const Boxed object = (name ? FindType(*name, name->Text(), declared.id) : declared).Create();
    Read(node, object.View());
    // Handed over only once it is read in full, so a mistake inside leaves the pointer as it was.
    pointer.type->hold(pointer.address, object);
}

void ContentReader::ReadAssetPointer(const ContentNode& node, ObjectRef pointer) {
    const std::type_index wanted = *pointer.type->target;
    // Checked before loading, so that the error names the line of the reference.
    if (node.kind == Kind::Scalar && !assets.Contains(node.text))
        node.Fail(fmt::format("no asset has the address '{}'", node.text));
    // `wanted` is just the default for a map: its own `type` may name another asset, which
    // `setAsset` can still refuse.
    const auto asset = node.kind == Kind::Scalar ? assets.LoadAny(node.text) : ReadAsset(node, wanted);
    if (!pointer.type->setAsset(pointer.address, asset))
        node.Fail(fmt::format("expected a {}", ShortNameOf(wanted)));
}

std::shared_ptr<Asset> ContentReader::ReadAsset(ContentNode node, std::type_index defaultType, std::string address) {
    // Nothing that is read from a file of its own is empty when it is written right.
    if (node.kind != Kind::Map)
        node.Fail(node.kind == Kind::Null ? "expected names with values, not nothing" : "expected names with values");
    const auto name = node.Take("type");
    const TypeInfo& type =
        name ? FindType(*name, name->Text(), typeid(Asset)) : FindType(node, FullNameOf(defaultType), typeid(Asset));
    const std::shared_ptr<Asset> asset = type.Create().As<Asset>();
    // Set before `Read` and `OnLoaded`, so that both can use the address.
    asset->address = std::move(address);
    asset->Read(node, *this);
    asset->OnLoaded();
    return asset;
}

// An ambiguous name makes the registry throw without a place in the file, so the error is raised
// again at `where`.
const TypeInfo& ContentReader::FindType(const ContentNode& where, std::string_view name, std::type_index base) {
    const TypeInfo* type = nullptr;
    try {
        type = TypeRegistry::Current().Find(name, base);
    } catch (const std::runtime_error& ambiguous) {
        where.Fail(ambiguous.what());
    }
    if (!type || !type->create)
        where.Fail(fmt::format("expected the name of a registered {}, not '{}'", ShortNameOf(base), name));
    return *type;
}

} // namespace Engine
