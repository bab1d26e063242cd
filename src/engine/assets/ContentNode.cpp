#include "engine/assets/ContentNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

// Far above any file written by hand, and far below what fills the memory: through its aliases a file of a few
// hundred bytes can stand for one of gigabytes.
constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t MaxExpandedBytes = 16 << 20;
// Whatever reads content walks it by recursion; a hand-written file nests a dozen levels deep.
constexpr std::size_t MaxDepth = 100;

/// Where a node stands, or where its holder does for one that the text leaves out.
int LineOf(const YAML::Node& yaml, int holder) {
    const YAML::Mark mark = yaml.Mark();
    return mark.is_null() ? holder : mark.line + 1;
}

class Converter {
public:
    explicit Converter(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {}

    ContentNode Convert(const YAML::Node& yaml, int line) {
        ContentNode node{.file = file, .line = line};
        // An alias inside its own anchor stands for a tree without end.
        if (std::ranges::any_of(path, [&](const YAML::Node& outer) { return outer.is(yaml); }))
            node.Fail("an alias stands inside its own anchor");
        if (path.size() >= MaxDepth)
            node.Fail(fmt::format("the values nest more than {} deep", MaxDepth));
        if (yaml.IsScalar()) {
            node.kind = ContentNode::Kind::Scalar;
            node.text = yaml.Scalar();
        }
        // Counted before the entries are made, so that an expansion stops before it costs anything.
        spent += sizeof(ContentNode) + node.text.size();
        if (spent > MaxExpandedBytes)
            node.Fail(fmt::format("the file stands for more than {} MiB once its aliases are expanded",
                                  MaxExpandedBytes >> 20));

        path.push_back(yaml);
        if (yaml.IsSequence()) {
            node.kind = ContentNode::Kind::List;
            for (const YAML::Node& item : yaml)
                node.entries.push_back(Convert(item, LineOf(item, line)));
        } else if (yaml.IsMap()) {
            node.kind = ContentNode::Kind::Map;
            for (const auto& pair : yaml) {
                ContentNode entry = Convert(pair.second, LineOf(pair.first, line));
                entry.key = pair.first.Scalar();
                spent += entry.key.size();
                if (node.Find(entry.key))
                    entry.Fail(fmt::format("'{}' is given twice", entry.key));
                node.entries.push_back(std::move(entry));
            }
        }
        path.pop_back();
        return node;
    }

private:
    std::shared_ptr<const std::string> file;
    std::size_t spent = 0;
    /// The nodes that hold the one being converted, outermost first.
    std::vector<YAML::Node> path;
};

} // namespace

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& fileName) {
    if (yaml.size() > MaxFileBytes) {
        const auto line = std::count(yaml.begin(), yaml.begin() + MaxFileBytes, '\n') + 1;
        throw ContentError(fmt::format("{}:{}: the file is longer than {} MiB", fileName, line, MaxFileBytes >> 20));
    }
    try {
        const YAML::Node root = YAML::Load(yaml);
        return Converter(fileName).Convert(root, LineOf(root, 1));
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
