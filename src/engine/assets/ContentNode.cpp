#include "engine/assets/ContentNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

ContentNode Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
    ContentNode node{.file = file, .line = yaml.Mark().line + 1};
    if (yaml.IsScalar()) {
        node.kind = ContentNode::Kind::Scalar;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = ContentNode::Kind::List;
        for (const YAML::Node& item : yaml)
            node.entries.push_back(Convert(item, file));
    } else if (yaml.IsMap()) {
        node.kind = ContentNode::Kind::Map;
        for (const auto& pair : yaml) {
            ContentNode entry = Convert(pair.second, file);
            entry.key = pair.first.Scalar();
            entry.line = pair.first.Mark().line + 1;
            if (node.Find(entry.key))
                entry.Fail(fmt::format("'{}' is given twice", entry.key));
            node.entries.push_back(std::move(entry));
        }
    }
    return node;
}

} // namespace

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const ContentNode* ContentNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &ContentNode::key);
    return found == entries.end() ? nullptr : &*found;
}

std::optional<ContentNode> ContentNode::Take(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &ContentNode::key);
    if (found == entries.end())
        return std::nullopt;
    ContentNode taken = std::move(*found);
    entries.erase(found);
    return taken;
}

void ContentNode::Merge(const ContentNode& overrides) {
    if (kind != Kind::Map || overrides.kind != Kind::Map) {
        *this = overrides;
        return;
    }
    key = overrides.key;
    for (const ContentNode& entry : overrides.entries) {
        if (const auto mine = std::ranges::find(entries, entry.key, &ContentNode::key); mine == entries.end())
            entries.push_back(entry);
        else if (mine->kind != Kind::Map || entry.kind != Kind::Null)
            mine->Merge(entry);
    }
}

const std::string& ContentNode::Text() const {
    if (kind != Kind::Scalar)
        Fail("expected a single value");
    return text;
}

const std::vector<ContentNode>& ContentNode::Entries(Kind expected) const {
    if (kind != expected && kind != Kind::Null)
        Fail(expected == Kind::List ? "expected a list" : "expected names with values");
    return entries;
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, problem));
}

} // namespace Engine
