#pragma once

#include "foundation/Prelude.h"

namespace Brevant {

/// What a pool makes copies of: a template, an object of a scene, or a component of either.
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(std::shared_ptr<ObjectTemplate> objectTemplate)
        : asset(std::move(objectTemplate)), original(asset ? &asset->Root() : nullptr) {}
    PoolTemplate(const Ref<SceneObject>& object) : original(object) {}
    PoolTemplate(const SceneObject& object) : original(object) {}
    PoolTemplate(const Component& component) : original(component.Object()) {}
    template <std::derived_from<Component> T>
    PoolTemplate(const Ref<T>& component) : original(component ? &component->Object() : nullptr) {}

    explicit operator bool() const { return static_cast<bool>(original); }
    const SceneObject& Original() const { return *original; }
    bool operator==(const PoolTemplate& other) const { return original == other.original; }

private:
    std::shared_ptr<ObjectTemplate> asset;
    Ref<const SceneObject> original;
};

/// The copies of one template; those at rest are its object's inactive children. Use it through `ObjectPoolManager`.
class ObjectPool final : public Component {
private:
    friend class ObjectPoolManager;

    Ref<SceneObject> MakeCopy();
    Ref<SceneObject> Spawn(const Ref<SceneObject>& parent, Vector3 position, Quaternion rotation);
    void Recycle(Ref<SceneObject> object);
    void RecycleAll();
    void CleanUpPooled();
    void OnDestroy() override;

    PoolTemplate templateObject;
    /// Either list may hold objects that somebody has destroyed since.
    std::vector<Ref<SceneObject>> pooledObjects;
    std::vector<Ref<SceneObject>> spawnedObjects;
    bool isDestroying = false;
    Event<> destroying;

    DESCRIBE(ObjectPool, (Component))
};

} // namespace Brevant
