#pragma once

#include "foundation/assets/IGameAssets.h"
#include "foundation/pools/ObjectPool.h"

namespace Brevant {

/// Keeps one pool of reusable copies for each template. Copies are injected when they are made. A pool lies in the
/// scene of its root, by default the active one, and ends with it.
class ObjectPoolManager final : public Owner, public Ambient<ObjectPoolManager> {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    static constexpr Quaternion NoRotation{1, 0, 0, 0};

    explicit ObjectPoolManager(IGameAssets& gameAssets) : gameAssets(gameAssets) {}

    static ObjectPoolManager& Instance() { return Current(); }

    /// A template that has a pool keeps it as it is. Empty without a template.
    Ref<ObjectPool> CreatePool(const PoolTemplate& original, int initialPoolSize = 0, Ref<SceneObject> root = {});
    /// The template stays loaded until its pool is cleaned up.
    Task<Ref<ObjectPool>> CreatePool(std::string_view address, int initialPoolSize = 0, Ref<SceneObject> root = {});

    /// An active copy at a place in the world, under `parent` or else under its pool. Empty without a template.
    Ref<SceneObject> Spawn(const PoolTemplate& original, Ref<SceneObject> parent = {}, Vector3 position = Vector3(0),
                           Quaternion rotation = NoRotation);
    Ref<SceneObject> Spawn(const PoolTemplate& original, Vector3 position, Quaternion rotation = NoRotation) {
        return Spawn(original, nullptr, position, rotation);
    }
    Task<Ref<SceneObject>> Spawn(std::string_view address, Ref<SceneObject> parent = {}, Vector3 position = Vector3(0),
                                 Quaternion rotation = NoRotation);
    Task<Ref<SceneObject>> Spawn(std::string_view address, Vector3 position, Quaternion rotation = NoRotation) {
        return Spawn(address, nullptr, position, rotation);
    }
    /// Any of the forms above, giving the copy's component `T`.
    template <std::derived_from<Component> T, class... Arguments>
    auto Spawn(Arguments&&... arguments) {
        return ComponentOf<T>(Spawn(std::forward<Arguments>(arguments)...));
    }

    /// Deactivates the object and returns it to its pool. Throws for one that no pool has out; one that has been
    /// destroyed is ignored.
    void Recycle(Ref<SceneObject> object, Ref<SceneObject> parent = {});
    void Recycle(const Component& component) { Recycle(component.Object()); }
    /// After `delay` seconds of game time.
    Task<> Recycle(Ref<SceneObject> object, double delay);
    void RecycleAll(const PoolTemplate& original);
    void RecycleAll();

    int CountPooled(const PoolTemplate& original) const { return static_cast<int>(GetPooled(original).size()); }
    int CountSpawned(const PoolTemplate& original) const { return static_cast<int>(GetSpawned(original).size()); }
    int CountAllPooled() const;

    /// The objects follow those of `list` with `appendList`, and replace them without.
    Objects GetPooled(const PoolTemplate& original, Objects list = {}, bool appendList = false) const;
    Objects GetSpawned(const PoolTemplate& original, Objects list = {}, bool appendList = false) const;
    template <std::derived_from<Component> T>
    std::vector<Ref<T>> GetPooled(const PoolTemplate& original, std::vector<Ref<T>> list = {},
                                  bool appendList = false) const {
        return ComponentsOf<T>(GetPooled(original), std::move(list), appendList);
    }
    template <std::derived_from<Component> T>
    std::vector<Ref<T>> GetSpawned(const PoolTemplate& original, std::vector<Ref<T>> list = {},
                                   bool appendList = false) const {
        return ComponentsOf<T>(GetSpawned(original), std::move(list), appendList);
    }

    /// Destroys the copies at rest.
    void CleanUpPooled(const PoolTemplate& original);
    /// Destroys every copy, forgets the pool and releases a template that was loaded by address.
    void CleanUpAll(const PoolTemplate& original);
    /// Destroys the pool's object, which cleans up all.
    void DestroyPool(const PoolTemplate& original);

private:
    template <class T>
    static Ref<T> ComponentOf(const Ref<SceneObject>& object) {
        return object ? &object->Get<T>() : nullptr;
    }
    template <class T>
    static Task<Ref<T>> ComponentOf(Task<Ref<SceneObject>> spawning) {
        co_return ComponentOf<T>(co_await spawning);
    }
    template <class T>
    static std::vector<Ref<T>> ComponentsOf(const Objects& objects, std::vector<Ref<T>> list, bool appendList) {
        if (!appendList)
            list.clear();
        for (const Ref<SceneObject>& object : objects)
            list.push_back(ComponentOf<T>(object));
        return list;
    }

    Ref<ObjectPool> PoolOf(const PoolTemplate& original) const;
    Objects Collect(const PoolTemplate& original, Objects ObjectPool::* which, Objects list, bool appendList) const;
    Task<PoolTemplate> LoadTemplate(std::string address);
    void CleanUp(Ref<ObjectPool> pool);

    IGameAssets& gameAssets;
    std::vector<Ref<ObjectPool>> pools;
    std::map<std::string, PoolTemplate> cachedLoadedTemplate;
    Ref<SceneObject> defaultRoot;

    DESCRIBE(ObjectPoolManager, ())
};

} // namespace Brevant
