#pragma once

#include <map>

#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "foundation/logging/ILogService.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// Pictures for images, from the app's content or from the web. What was downloaded is kept for the app's life, and
/// those who want the same address share one download. A download that fails is logged, gives null and may be
/// tried again.
class LoadImageHelper final : public Owner {
public:
    LoadImageHelper(IGameAssets& gameAssets, ILogService& logger, ObjectPoolManager& objectPool)
        : gameAssets(gameAssets), logger(logger), objectPool(objectPool) {}

    /// "None_Texture" stands in for a sprite that cannot be loaded.
    Task<std::shared_ptr<Sprite>> LoadLocalSprite(std::string key);

    /// Shows a loading icon in place of the image, then fades the picture in. Does nothing while that address is
    /// being downloaded for somebody else.
    Task<> LoadSpriteFromUrl(Ref<Image> imageComponent, std::string url,
                             std::function<void(Image&)> onLoadingIconLoaded = {});
    Task<std::shared_ptr<Sprite>> LoadSpriteFromUrl(std::string url);
    Task<std::shared_ptr<Texture>> LoadTextureFromUrl(std::string url);

    void CacheSpriteWhenDownloadTextextComplete(const std::string& url, const std::shared_ptr<Texture>& texture);
    static std::shared_ptr<Sprite> CreateSpriteFromTexture(std::shared_ptr<Texture> texture);

private:
    /// An image whose picture has not come yet, and how it looked before.
    struct Waiting {
        Ref<Image> image;
        ImageMode mode;
        float alpha;
        Ref<SceneObject> icon;
    };

    Task<std::shared_ptr<Texture>> DownloadTexture(std::string url);
    std::vector<Waiting>::iterator FindWaiting(const Ref<Image>& image);
    void Show(const Ref<Image>& image, std::shared_ptr<Sprite> sprite);

    static constexpr std::string_view iconLoadingAssetPath = "LoadingIcon";

    IGameAssets& gameAssets;
    ILogService& logger;
    ObjectPoolManager& objectPool;
    std::map<std::string, std::shared_ptr<Sprite>> spriteCache;
    std::map<std::string, std::shared_ptr<Texture>> textureCache;
    std::map<std::string, Task<std::shared_ptr<Texture>>> DownloadingOperation;
    /// Remembered here, so that a second try does not take the first one's transparency for the image's own.
    std::vector<Waiting> waiting;
};

} // namespace Brevant
