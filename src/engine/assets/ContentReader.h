#pragma once

#include "engine/assets/ContentNode.h"
#include "engine/core/TypeOf.h"

namespace Engine {

class AssetDatabase;

/// Reads YAML into described types. Every mistake is a `ContentError` with file, line and what was expected.
///
///     vector     [1, 2, 3]; leading components alone ([1, 2]); one number for all
///     colour     "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
///     asset      its address, or the asset itself as a map
///     pointer    a map, with `type: Name` for a subclass
///     reference  a path from the component's object: ".", "Child/Leaf", "../Sibling"
class ContentReader {
public:
    /// Points `reference` at what `path` names.
    using Linker = std::function<void(const ContentNode& path, ObjectRef reference)>;

    explicit ContentReader(AssetDatabase& assets, Linker linker = {}) : assets(assets), linker(std::move(linker)) {}

    void Read(const ContentNode& node, ObjectRef value);

    template <class T>
    T Read(const ContentNode& node) {
        T value{};
        Read(node, Reflect(value));
        return value;
    }

    /// Makes the asset that `node` describes: of its `type`, or else of `defaultType`.
    std::shared_ptr<Asset> ReadAsset(ContentNode node, std::type_index defaultType, std::string address = {});

    /// The registered, creatable type called `name` that derives from `base`; a mistake is reported at `where`.
    static const TypeInfo& FindType(const ContentNode& where, std::string_view name, std::type_index base);

    AssetDatabase& Assets() const { return assets; }

private:
    void ReadItems(const ContentNode& node, ObjectRef value);
    void ReadCollection(const ContentNode& node, ObjectRef collection);
    void ReadMembers(const ContentNode& node, ObjectRef object);
    void ReadPointer(ContentNode node, ObjectRef pointer);
    void ReadAssetPointer(const ContentNode& node, ObjectRef pointer);

    AssetDatabase& assets;
    Linker linker;
};

} // namespace Engine
