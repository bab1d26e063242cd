/*
 * Hands out pooled effects, either for the caller to keep or for a set time.
 */
#pragma once

#include "foundation/pools/ObjectPoolManager.h"
#include "game/Prelude.h"

namespace Quillaro {

/// Shows pooled effects for a moment.
class VfxManager final : public Owner {
public:
    explicit VfxManager(ObjectPoolManager& objectPoolManager) : objectPoolManager(objectPoolManager) {}

    Task<Ref<SceneObject>> Spawn(std::string key) { return objectPoolManager.Spawn(std::move(key)); }
    Task<> SpawnVfx(std::string key, Vector3 position, Ref<SceneObject> parent, float timeDelayToRecycle);

private:
    // Held by reference, so the pool must outlive this object.
    ObjectPoolManager& objectPoolManager;
};

} // namespace Quillaro
