/*
 * Finds or makes the pool of a template and passes spawning, recycling and clean-up on to it.
 * Lookups are linear searches of `pools`, whose entries turn null when a pool is destroyed, so
 * they are tested before use. The overloads that take an address load the template first and then
 * join the path of the direct ones. What they loaded stays in `cachedLoadedTemplate` until
 * `CleanUp` releases it.
 */
#include "foundation/pools/ObjectPoolManager.h"

#include "engine/scene/World.h"

namespace Brevant {

// Templates are equal when their original object is, so an object and a component on it lead to
// the same pool.
Ref<ObjectPool> ObjectPoolManager::PoolOf(const PoolTemplate& original) const {
    const auto found = std::ranges::find_if(
        pools, [&](const Ref<ObjectPool>& pool) { return pool && pool->templateObject == original; });
    return found == pools.end() ? nullptr : *found;
}

Ref<ObjectPool> ObjectPoolManager::CreatePool(const PoolTemplate& original, int initialPoolSize,
                                              Ref<SceneObject> root) {
    if (!original)
        return {};
    // `Spawn` relies on this early return: it asks for a pool on each call, but only the first
    // call for a template makes one.
    if (Ref<ObjectPool> existing = PoolOf(original))
        return existing;

    World& world = World::Current();
    // The shared root is made on first need, and again if it has been destroyed since.
    if (!root && !defaultRoot)
        defaultRoot = world.Create("ObjectPoolManager");
    ObjectPool& pool = world.Create("[Pool] " + original.Original().name, root ? root : defaultRoot).Add<ObjectPool>();
    pool.templateObject = original;
    // Covers a pool that ends by any route, such as with its scene, so that its loaded template is
    // still released. The reference to the pool may be captured because the event is the pool's
    // own member.
    pool.destroying.Subscribe(*this, [this, &pool] { CleanUp(pool); });
    std::erase(pools, nullptr);
    pools.emplace_back(pool);
    for (int i = 0; i < initialPoolSize; ++i)
        pool.pooledObjects.push_back(pool.MakeCopy());
    return pool;
}

Task<PoolTemplate> ObjectPoolManager::LoadTemplate(std::string address) {
    if (const auto found = cachedLoadedTemplate.find(address); found != cachedLoadedTemplate.end())
        co_return found->second;
    const PoolTemplate original = co_await gameAssets.LoadAssetAsync<ObjectTemplate>(address, false);
    // A failed load is not cached, so the next call for the address tries again.
    if (original)
        cachedLoadedTemplate.try_emplace(address, original);
    co_return original;
}

// Each address is copied before the first wait.

Task<Ref<ObjectPool>> ObjectPoolManager::CreatePool(std::string_view address, int initialPoolSize,
                                                    Ref<SceneObject> root) {
    co_return CreatePool(co_await LoadTemplate(std::string(address)), initialPoolSize, root);
}

Task<Ref<SceneObject>> ObjectPoolManager::Spawn(std::string_view address, Ref<SceneObject> parent, Vector3 position,
                                                Quaternion rotation) {
    // After the wait, a parent that was destroyed looks the same as one that was never given, so
    // the difference is noted here.
    const bool hadParent = static_cast<bool>(parent);
    const PoolTemplate original = co_await LoadTemplate(std::string(address));
    if (hadParent && !parent)
        throw OperationCancelled(); // The copy would be left in the scene with nobody to recycle it.
    co_return Spawn(original, parent, position, rotation);
}

Ref<SceneObject> ObjectPoolManager::Spawn(const PoolTemplate& original, Ref<SceneObject> parent, Vector3 position,
                                          Quaternion rotation) {
    // A template that is not empty gets a pool, new or existing, so the result needs no test.
    return original ? CreatePool(original, 1)->Spawn(parent, position, rotation) : nullptr;
}

void ObjectPoolManager::Recycle(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (!object)
        return;
    // Searches what every pool has out, so the cost grows with the number of spawned copies.
    const auto home = std::ranges::find_if(pools, [&](const Ref<ObjectPool>& pool) {
        return pool && std::ranges::find(pool->spawnedObjects, object) != pool->spawnedObjects.end();
    });
    if (home == pools.end())
        throw std::logic_error("Can't recycle object " + object->Path() + ", maybe you already recycled it!");
    (*home)->Recycle(object);
    if (object && parent)
        object->SetParent(parent);
}

Task<> ObjectPoolManager::Recycle(Ref<SceneObject> object, double delay) {
    // An object destroyed during the wait leaves a null `Ref`, which `Recycle` ignores. One that
    // was recycled in the meantime, and is not out again, makes it throw.
    co_await Delay(delay);
    Recycle(object);
}

void ObjectPoolManager::RecycleAll(const PoolTemplate& original) {
    if (const Ref<ObjectPool> pool = PoolOf(original))
        pool->RecycleAll();
}

void ObjectPoolManager::RecycleAll() {
    // Loops over a copy of the list, so that code run by recycling may add or remove pools without
    // breaking the iteration.
    for (const Ref<ObjectPool>& pool : std::vector(pools)) {
        if (pool)
            pool->RecycleAll();
    }
}

int ObjectPoolManager::CountAllPooled() const {
    int count = 0;
    for (const Ref<ObjectPool>& pool : pools)
        count += pool ? CountPooled(pool->templateObject) : 0;
    return count;
}

// `which` selects the pooled or the spawned list. Destroyed copies are left out: with
// `appendList`, a `list` of 2 and a pool list of 3 with one destroyed give 4 objects. Without a
// pool nothing is added.
ObjectPoolManager::Objects ObjectPoolManager::Collect(const PoolTemplate& original, Objects ObjectPool::* which,
                                                      Objects list, bool appendList) const {
    if (!appendList)
        list.clear();
    if (const Ref<ObjectPool> pool = PoolOf(original))
        std::ranges::copy_if((*pool).*which, std::back_inserter(list), &Ref<SceneObject>::operator bool);
    return list;
}

ObjectPoolManager::Objects ObjectPoolManager::GetPooled(const PoolTemplate& original, Objects list,
                                                        bool appendList) const {
    return Collect(original, &ObjectPool::pooledObjects, std::move(list), appendList);
}

ObjectPoolManager::Objects ObjectPoolManager::GetSpawned(const PoolTemplate& original, Objects list,
                                                         bool appendList) const {
    return Collect(original, &ObjectPool::spawnedObjects, std::move(list), appendList);
}

void ObjectPoolManager::CleanUpPooled(const PoolTemplate& original) {
    if (const Ref<ObjectPool> pool = PoolOf(original))
        pool->CleanUpPooled();
}

void ObjectPoolManager::CleanUpAll(const PoolTemplate& original) {
    if (const Ref<ObjectPool> pool = PoolOf(original))
        CleanUp(pool);
}

void ObjectPoolManager::CleanUp(Ref<ObjectPool> pool) {
    // Copies in use must be recycled first, since the next step destroys only those at rest.
    pool->RecycleAll();
    pool->CleanUpPooled();
    std::erase(pools, pool);
    // The emptied pool lets go of its template, so that its end leaves a later pool of that template alone.
    const PoolTemplate original = std::exchange(pool->templateObject, {});
    // When a pool emptied here is destroyed later, this runs again with an empty template and
    // matches nothing, because `LoadTemplate` caches no empty one.
    const auto loaded =
        std::ranges::find_if(cachedLoadedTemplate, [&](const auto& entry) { return entry.second == original; });
    if (loaded != cachedLoadedTemplate.end()) {
        // The address is the entry's own key, so the release has to come before the erase.
        gameAssets.ReleaseAsset(loaded->first);
        cachedLoadedTemplate.erase(loaded);
    }
}

void ObjectPoolManager::DestroyPool(const PoolTemplate& original) {
    if (const Ref<ObjectPool> pool = PoolOf(original))
        pool->Object().Destroy();
}

} // namespace Brevant
