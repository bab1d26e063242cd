#pragma once

#include <memory>
#include <string>

#include "engine/core/Describe.h"

namespace Engine {

class ContentNode;
class ContentReader;

/// Content loaded by address and shared by all who hold it; it is freed when the last of them lets go.
/// A registered subclass is loaded from any YAML file that says `type: <its name>`.
class Asset {
public:
    virtual ~Asset() = default;

    /// Fills the asset from its file, on a worker thread. By default every key sets the described member of its name.
    virtual void Read(const ContentNode& node, ContentReader& reader);
    /// Runs once the asset is complete, on the thread that loaded it.
    virtual void OnLoaded() {}

    /// Empty for an asset made at run time.
    std::string address;

    DESCRIBE(Asset, ())
};

/// A `.txt`, `.csv` or `.json` file.
class TextAsset final : public Asset {
public:
    std::string text;
};

} // namespace Engine
