#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// An object to make copies of. In its file, capitalised keys are components and `children` holds objects by name;
/// any object may start from another template and override what differs.
///
///     extends: BookItem
///     position: [0, 1.5]        # also rotation, scale, active, tag
///     SpriteRenderer: {sprite: Hat_Straw}
///     children:
///       Badge: {extends: AdBadge, active: false}
///
/// A scene is a template too: its children are the scene's top objects.
class ObjectTemplate final : public Asset {
public:
    /// The sleeping original, named after the address.
    const SceneObject& Root() const { return *root; }

    void Read(const ContentNode& node, ContentReader& reader) override;

private:
    struct UnreadComponent;
    static std::unique_ptr<SceneObject> Build(const ContentNode& node, ContentReader& reader,
                                              std::vector<UnreadComponent>& unread);

    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>();

    DESCRIBE(ObjectTemplate, (Asset))
};

} // namespace Engine
