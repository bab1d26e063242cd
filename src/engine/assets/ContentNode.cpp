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

class Converter {
public:
    explicit Converter(std::string fileName) : file(std::make_shared<const std::string>(std::move(fileName))) {}

    ContentNode Convert(const YAML::Node& yaml) {
        ContentNode node{.file = file, .line = yaml.Mark().line + 1};
        if (yaml.IsScalar()) {
            node.kind = ContentNode::Kind::Scalar;
            node.text = yaml.Scalar();
        }
        // Counted before the entries are made, so that an expansion stops before it costs anything.
        spent += sizeof(ContentNode) + node.text.size();
        if (spent > MaxExpandedBytes)
            node.Fail(fmt::format("the file stands for more than {} MiB once its aliases are expanded",
                                  MaxExpandedBytes >> 20));

        if (yaml.IsSequence()) {
            node.kind = ContentNode::Kind::List;
            for (const YAML::Node& item : yaml)
                node.entries.push_back(Convert(item));
        } else if (yaml.IsMap()) {
            node.kind = ContentNode::Kind::Map;
            for (const auto& pair : yaml) {
                ContentNode entry = Convert(pair.second);
                entry.key = pair.first.Scalar();
                entry.line = pair.first.Mark().line + 1;
                spent += entry.key.size();
                if (node.Find(entry.key))
                    entry.Fail(fmt::format("'{}' is given twice", entry.key));
                node.entries.push_back(std::move(entry));
            }
        }
        return node;
    }

private:
    std::shared_ptr<const std::string> file;
    std::size_t spent = 0;
};

} // namespace

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& fileName) {
    if (yaml.size() > MaxFileBytes) {
        const auto line = std::count(yaml.begin(), yaml.begin() + MaxFileBytes, '\n') + 1;
        throw ContentError(fmt::format("{}:{}: the file is longer than {} MiB", fileName, line, MaxFileBytes >> 20));
    }
    try {
        return Converter(fileName).Convert(YAML::Load(yaml));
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
