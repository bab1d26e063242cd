/*
 * Lends out copies of a template and takes them back for reuse. An object moves between the
 * spawned and the pooled list, and a new copy is made only when none is pooled.
 */
#include "foundation/pools/ObjectPool.h"

#include "engine/di/SceneLoader.h"
#include "engine/scene/World.h"

namespace Brevant {

Ref<SceneObject> ObjectPool::MakeCopy() {
    World& world = World::Current();
    SceneLoader& scenes = SceneLoader::Current();
    // Copies that outlive the scene must not be given its services.
    const bool outlivesScene = Object().GetScene() == &world.PersistentScene();
    Container& container = outlivesScene ? scenes.AppContainer() : scenes.CurrentContainer();
    return world.Instantiate(templateObject.Original(), Object(), [&](SceneObject& copy) {
        copy.SetActive(false);
        container.Inject(copy);
    });
}

Ref<SceneObject> ObjectPool::Spawn(const Ref<SceneObject>& parent, Vector3 position, Quaternion rotation) {
    // Objects destroyed elsewhere leave null references, which are dropped first so that none is
    // handed out.
    std::erase(pooledObjects, nullptr);
    std::erase(spawnedObjects, nullptr);
    if (pooledObjects.empty())
        pooledObjects.push_back(MakeCopy());
    Ref<SceneObject> object = spawnedObjects.emplace_back(std::move(pooledObjects.back()));
    pooledObjects.pop_back();

    // The position, rotation and scale are set while the pool is the parent, before any move to
    // `parent`.
    object->SetParent(Object(), false);
    object->localPosition = position;
    object->localRotation = EulerFromRotation(rotation);
    object->localScale = templateObject.Original().localScale;
    if (parent)
        object->SetParent(parent);
    object->SetActive(true);
    return object;
}

void ObjectPool::Recycle(Ref<SceneObject> object) {
    // An object that is not on the spawned list is ignored, so recycling twice cannot pool it
    // twice.
    if (!std::erase(spawnedObjects, object) || !object)
        return;
    pooledObjects.push_back(object);
    object->SetActive(false);
    if (object && !isDestroying)
        object->SetParent(Object());
}

void ObjectPool::RecycleAll() {
    // `Recycle` erases from the spawned list, so the loop walks a copy.
    for (const Ref<SceneObject>& object : std::vector(spawnedObjects))
        Recycle(object);
}

void ObjectPool::CleanUpPooled() {
    for (const Ref<SceneObject>& object : std::exchange(pooledObjects, {})) {
        if (object)
            object->Destroy();
    }
}

void ObjectPool::OnDestroy() {
    // Set before the event, so that objects recycled by its handlers are not attached to the dying
    // pool.
    isDestroying = true;
    destroying.Fire();
}

} // namespace Brevant
