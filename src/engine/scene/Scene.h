#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A named set of objects that come and go together.
class Scene final : public Owner {
public:
    explicit Scene(std::string name) : root(std::move(name)) {
        root.scene = this;
        root.held = true;
    }

    const std::string& Name() const { return root.name; }
    /// The hidden parent of the scene's top objects, for walks and searches.
    const SceneObject& Root() const { return root; }

    /// A new scene sleeps, so that its objects can be injected first.
    void Wake() {
        root.held = false;
        root.RefreshActive();
    }

private:
    friend class SceneObject;
    friend class World;

    SceneObject root;
};

} // namespace Engine
