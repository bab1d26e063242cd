#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a YAML file, which remembers where it stood. A described member of this type gets the raw value.
class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Throws `ContentError` for a text that is not YAML, or that has a key twice.
    static ContentNode Parse(const std::string& yaml, const std::string& fileName);

    const ContentNode* Find(std::string_view name) const;
    /// Removes the entry of a map and returns it.
    std::optional<ContentNode> Take(std::string_view name);
    /// Lays `overrides` over this node: maps merge key by key, anything else is replaced.
    void Merge(const ContentNode& overrides);

    /// The scalar's text; fails for anything else.
    const std::string& Text() const;
    /// The entries of a list or of a map, whichever is `expected`; null counts as empty.
    const std::vector<ContentNode>& Entries(Kind expected) const;

    /// Throws `ContentError`: "<file>:<line>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    /// Its name in the map that holds it.
    std::string key;
    std::string text;
    std::vector<ContentNode> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// The entries of a list; anything else counts as a list of one.
inline std::span<const ContentNode> OneOrMany(const ContentNode& node) {
    return node.kind == ContentNode::Kind::List ? std::span(node.entries) : std::span(&node, 1);
}

} // namespace Engine
