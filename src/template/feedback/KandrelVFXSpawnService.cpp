/*
 * Loads one effect template picked at random from the given keys, spawns it from the pool near the
 * target, lets it rise if asked and recycles it after two seconds.
 */
#include "template/feedback/KandrelVFXSpawnService.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "foundation/collections/ListExtension.h"

namespace Kandrel {

Task<> KandrelVFXSpawnService::SpawnVFX(Ref<SceneObject> target, std::vector<std::string> listVFXKey, bool randomRotate,
                                        bool isFloat) {
    const auto original = co_await assets.LoadAssetAsync<ObjectTemplate>(ListExtension::PickRandom(listVFXKey));
    // The target may have been destroyed while the template was loading.
    if (!target)
        co_return;

    Random& random = Random::Current();
    const Vector2 place = Vector2(target->Position()) + Vector2{random.Range(-1.f, 1.f), random.Range(0.f, 2.f)};
    const int turn = randomRotate ? random.Range(-50, 50) : 0;
    const Ref<SceneObject> effect = pools.Spawn(original, {}, {place, -1}, RotationFromEuler({0, 0, turn}));
    if (isFloat)
        Tweens::MoveY(*this, effect, place.y + 1, 1);

    co_await Delay(2);
    // The effect itself may be gone after the two seconds.
    if (effect)
        pools.Recycle(effect);
}

} // namespace Kandrel
