/*
 * Shows an effect at a world position and recycles it after the delay.
 */
#include "styling/hand/VfxManager.h"

namespace Quillaro {

Task<> VfxManager::SpawnVfx(std::string key, Vector3 position, Ref<SceneObject> parent, float timeDelayToRecycle) {
    const Ref<SceneObject> effect = co_await Spawn(std::move(key));
    if (parent)
        effect->SetParent(parent);
    effect->SetPosition(position);
    co_await Delay(timeDelayToRecycle);
    // It may have been destroyed during the delay.
    if (effect)
        objectPoolManager.Recycle(effect);
}

} // namespace Quillaro
