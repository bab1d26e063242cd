#pragma once

#include "engine/device/System.h"
#include "engine/render/Sprite.h"
#include "foundation/assets/IGameAssets.h"
#include "template/Prelude.h"

namespace Kandrel {

class GameAssetUtil {
public:
    explicit GameAssetUtil(IGameAssets& assets) : assets(assets) {}

    static std::string GetItemIconName(const std::string& itemId) { return itemId + "Icon"; }
    /// Released with the active scene.
    AssetHandle<Sprite> GetItemIconSprite(const std::string& itemId) {
        return assets.LoadAssetAsync<Sprite>(GetItemIconName(itemId));
    }

private:
    IGameAssets& assets;
};

namespace LocalizationHelper {

/// The app has one language, so the key is the text.
inline Task<std::string> GetLocalizationString(std::string_view /*tableName*/, std::string entryKey) {
    return FromResult(std::move(entryKey));
}

} // namespace LocalizationHelper

namespace MotionProjectilesUtil {

/// The launch velocity that carries a projectile from `source` up to the height of `top` and down to `target`.
Vector2 CalculateProjectileVelocityVector2D(Vector2 top, Vector2 source, Vector2 target, Vector2 gravity);

} // namespace MotionProjectilesUtil

enum class Quality { Low, Medium, High };

namespace PerformanceUtil {

Quality CheckDevicePerformance(const DeviceFacts& device);
Quality CheckDevicePerformanceByVram(const DeviceFacts& device);

} // namespace PerformanceUtil
} // namespace Kandrel
