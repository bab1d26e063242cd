/*
 * Turns content nodes into animated properties. AddObject resolves each name to a holder type and
 * a chain of members, then passes it to AddNumbers, which makes a curve for each axis, or to
 * AddSteps, for values that cannot blend. Declare merges entries for the same value, so that
 * several can add runs to one curve. No scene object is touched here; a pose follows the path and
 * the members later.
 */
#include "engine/animation/Keyframes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ranges>

#include "engine/assets/ContentReader.h"

namespace Engine {
namespace {

using Property = Keyframes::Property;

std::vector<std::string> SplitAtDots(std::string_view text) {
    std::vector<std::string> words;
    for (const auto word : std::views::split(text, '.'))
        words.emplace_back(word.begin(), word.end());
    return words;
}

// The type reached so far, so that Resolve can look up each word in the type of the one before.
const TypeInfo& ValueTypeOf(const Property& property) {
    return property.members.empty() ? *property.holder : property.members.back()->type();
}

/// Finds what the name of `keys` stands for: "active", "position.x", "SpriteRenderer.color.a".
Property Resolve(const std::string& path, const ContentNode& keys) {
    Property property;
    property.source.file = keys.file;
    property.source.line = keys.line;
    property.path = path;
    property.holder = &TypeOf<SceneObject>();
    if (keys.key == "active") {
        property.kind = Property::Kind::Switch;
        return property;
    }

    const std::map<std::string_view, std::string_view> placement = {
        {"position", "localPosition"}, {"rotation", "localRotation"}, {"scale", "localScale"}};
    std::vector<std::string> words = SplitAtDots(keys.key);
    if (!words.empty() && placement.contains(words.front())) {
        words.front() = placement.at(words.front());
    } else if (words.size() > 1 && std::isupper(static_cast<unsigned char>(keys.key[0]))) {
        property.holder = &ContentReader::FindType(keys, words.front(), typeid(Component));
        words.erase(words.begin());
    } else {
        keys.Fail(fmt::format("expected position, rotation, scale, active or Component.member, not '{}'", keys.key));
    }

    // In SpriteRenderer.color.a, `color` is looked up in SpriteRenderer, then `a` in the type of
    // `color`.
    for (const std::string& word : words) {
        const MemberInfo* member = ValueTypeOf(property).FindMember(word);
        if (!member)
            keys.Fail(fmt::format("'{}': there is no member '{}'", keys.key, word));
        property.members.push_back(member);
    }

    const TypeInfo& type = ValueTypeOf(property);
    // A type made of floats counts as a number and is split into axes later. A value that changes
    // in steps must be a direct member, because a pose assigns it through the first member alone.
    if (type.kind == TypeKind::Floats || type.id == typeid(float))
        property.kind = Property::Kind::Number;
    else if (words.size() == 1 && (IsScalar(type) || type.kind == TypeKind::Asset))
        property.kind = words.front() == "enabled" ? Property::Kind::Switch : Property::Kind::Choice;
    else
        keys.Fail(fmt::format("'{}' cannot be animated", keys.key));
    return property;
}

} // namespace

void Keyframes::Read(const ContentNode& node, ContentReader& reader) {
    for (const ContentNode& object : node.Entries(ContentNode::Kind::Map))
        AddObject(object.key, object, reader);
}

void Keyframes::AddObject(const std::string& path, const ContentNode& node, ContentReader& reader) {
    for (const ContentNode& keys : node.Entries(ContentNode::Kind::Map)) {
        Property property = Resolve(path, keys);
        if (property.kind == Property::Kind::Number)
            AddNumbers(std::move(property), keys, reader);
        else
            AddSteps(property, keys, reader);
    }
    // Axes that no key names.
    std::erase_if(properties, [](const Property& property) { return std::isinf(property.curve.Start()); });
}

// `position` and `position.x` meet here in one property for x. The reference lasts only until
// another property is added, as the vector may then move its elements.
Property& Keyframes::Declare(const Property& property) {
    const auto found = std::ranges::find_if(properties, [&](const Property& other) {
        return other.path == property.path && other.holder == property.holder && other.members == property.members;
    });
    return found != properties.end() ? *found : properties.emplace_back(property);
}

void Keyframes::AddNumbers(Property property, const ContentNode& keys, ContentReader& reader) {
    const TypeInfo& type = ValueTypeOf(property);
    if (type.kind != TypeKind::Floats) {
        Declare(property).curve.Read(keys, reader);
        return;
    }

    // A slot for the axis, filled anew in the loop. `type` has to be taken before this, while the
    // last member is still the whole value.
    property.members.emplace_back();
    for (std::size_t axis = 0; axis < type.members.size(); ++axis) {
        property.members.back() = &type.members[axis];
        const auto readAxis = [&](const ContentNode& value) -> std::optional<float> {
            const bool isList = value.kind == ContentNode::Kind::List;
            if (!isList && keys.key == "rotation")
                value.Fail("expected [x, y, z]; for a turn in the plane, animate rotation.z");
            // Each axis reads the whole value again and picks its own number. With [1, 2] for
            // three axes, z gets no key here, and AddObject drops a z that never gets one.
            const Boxed whole = type.Create();
            reader.Read(value, whole.View());
            if (isList && axis >= value.entries.size())
                return std::nullopt;
            return *type.members[axis].In(whole.object.get()).As<float>();
        };
        Declare(property).curve.AddRuns(keys, reader, readAxis, false);
    }
}

void Keyframes::AddSteps(const Property& property, const ContentNode& keys, ContentReader& reader) {
    Property& declared = Declare(property);
    const auto readStep = [&](const ContentNode& value) {
        if (declared.kind == Property::Kind::Switch)
            return reader.Read<bool>(value) ? 1.f : 0.f;
        // The curve stores the index, so the third choice is 2. Further entries for the same
        // property append, which keeps earlier indices right, and Step eases keep the curve from
        // giving a number between two of them.
        const Boxed& spare = declared.choices.emplace_back(declared.holder->Create());
        reader.Read(value, declared.members.front()->In(spare.object.get()));
        return static_cast<float>(declared.choices.size() - 1);
    };
    declared.curve.AddRuns(keys, reader, readStep, true);
}

double Keyframes::Start() const {
    const auto start = [](const Property& property) { return property.curve.Start(); };
    // The minimum needs at least one element; it is finite because AddObject has erased the curves
    // without keys.
    return properties.empty() ? 0 : std::ranges::min(properties | std::views::transform(start));
}

// An endless curve counts with one pass, so a clip without its own duration ends or loops after
// that.
double Keyframes::End() const {
    const auto end = [](const Property& property) { return property.curve.End(); };
    return properties.empty() ? 0 : std::ranges::max(properties | std::views::transform(end));
}

} // namespace Engine
