/*
 * Forwards each call to the `ObjectPoolManager` that `Instance()` gives at that moment, so no
 * state is kept here and the pools are the manager's own. The functions take whatever converts to
 * a `PoolTemplate`, so an object, a component or a loaded template can be passed as it is.
 */
#pragma once

#include "foundation/pools/ObjectPoolManager.h"

/// The operations of the app's `ObjectPoolManager`, for those who were not handed it.
namespace Brevant::ObjectPoolExtensions {

inline Ref<ObjectPool> CreatePool(const PoolTemplate& original, int initialPoolSize, Ref<SceneObject> root = {}) {
    return ObjectPoolManager::Instance().CreatePool(original, initialPoolSize, std::move(root));
}
// A new pool starts without copies; one that exists is returned as it is, whatever `root` says.
inline Ref<ObjectPool> CreatePool(const PoolTemplate& original, Ref<SceneObject> root = {}) {
    return CreatePool(original, 0, std::move(root));
}

/// `placement` is any of parent, position and rotation, in that order.
template <class... Placement>
Ref<SceneObject> Spawn(const PoolTemplate& original, Placement&&... placement) {
    // The manager's overloads sort out the arguments: `Spawn(original, position)` picks the one
    // that passes a null parent.
    return ObjectPoolManager::Instance().Spawn(original, std::forward<Placement>(placement)...);
}

inline void Recycle(Ref<SceneObject> object) {
    ObjectPoolManager::Instance().Recycle(std::move(object));
}
// Recycles the whole object that holds the component.
inline void Recycle(const Component& component) {
    Recycle(component.Object());
}
inline void RecycleAll(const PoolTemplate& original) {
    ObjectPoolManager::Instance().RecycleAll(original);
}

inline int CountPooled(const PoolTemplate& original) {
    return ObjectPoolManager::Instance().CountPooled(original);
}
inline int CountSpawned(const PoolTemplate& original) {
    return ObjectPoolManager::Instance().CountSpawned(original);
}
// To reuse a buffer, move it in as `list` and assign the result back.
inline auto GetPooled(const PoolTemplate& original, ObjectPoolManager::Objects list = {}, bool appendList = false) {
    return ObjectPoolManager::Instance().GetPooled(original, std::move(list), appendList);
}
inline auto GetSpawned(const PoolTemplate& original, ObjectPoolManager::Objects list = {}, bool appendList = false) {
    return ObjectPoolManager::Instance().GetSpawned(original, std::move(list), appendList);
}

inline void CleanUpPooled(const PoolTemplate& original) {
    ObjectPoolManager::Instance().CleanUpPooled(original);
}
// Ends the copies in use as well as those at rest, but leaves the pool's own object, which
// `DestroyPool` destroys.
inline void CleaUpAll(const PoolTemplate& original) {
    ObjectPoolManager::Instance().CleanUpAll(original);
}
inline void DestroyPool(const PoolTemplate& original) {
    ObjectPoolManager::Instance().DestroyPool(original);
}

} // namespace Brevant::ObjectPoolExtensions
