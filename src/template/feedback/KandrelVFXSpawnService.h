#pragma once

#include "foundation/assets/IGameAssets.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Shows a word of praise or a combo count near an object in the world, for two seconds.
class KandrelVFXSpawnService final : public Owner {
public:
    KandrelVFXSpawnService(IGameAssets& assets, ObjectPoolManager& pools) : assets(assets), pools(pools) {}

    void SpawnEncourageVFX(Ref<SceneObject> target) { SpawnVFX(std::move(target), ListEncourageVFX); }
    void SpawnComboVFX(Ref<SceneObject> target) { SpawnVFX(std::move(target), ListComboVFX); }
    /// One of the object templates, picked at random.
    Task<> SpawnVFX(Ref<SceneObject> target, std::vector<std::string> listVFXKey, bool randomRotate = true,
                    bool isFloat = true);

    const std::vector<std::string> ListEncourageVFX{"amazing", "perfect", "toohot", "youregood"};
    const std::vector<std::string> ListComboVFX{"x2", "x3", "x4"};

private:
    IGameAssets& assets;
    ObjectPoolManager& pools;
};

} // namespace Kandrel
