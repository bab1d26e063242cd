/*
 * Finds pictures by address in the sprite cache, then the texture cache, then through a shared
 * download whose result fills both. An image that has to wait is made transparent under a loading
 * icon, with its former look kept in `waiting` until `Show` restores it. After a failed download
 * that entry stays, and a later call can try again.
 */
#include "screenflow/images/LoadImageHelper.h"

#include "engine/animation/Tweens.h"
#include "engine/net/Web.h"

namespace Brevant {

Task<std::shared_ptr<Sprite>> LoadImageHelper::LoadLocalSprite(std::string key) {
    const auto load = gameAssets.LoadAssetAsync<Sprite>(key);
    // Waits for the end without throwing, so that a failure can be answered with the fallback
    // below.
    co_await Settled(load.IgnoreError());
    if (!load.IsFailed() && load.Result())
        co_return load.Result();
    co_return co_await gameAssets.LoadAssetAsync<Sprite>("None_Texture");
}

Task<> LoadImageHelper::LoadSpriteFromUrl(Ref<Image> imageComponent, std::string url,
                                          std::function<void(Image&)> onLoadingIconLoaded) {
    if (spriteCache.contains(url))
        co_return Show(imageComponent, spriteCache.at(url));
    // This call does not wait, so the image is not filled when that other download ends.
    if (DownloadingOperation.contains(url))
        co_return;

    // Begun before the icon is spawned, so the two can overlap.
    const auto download = LoadSpriteFromUrl(url);
    // Only the first try saves the look. An image with alpha 0.8 is saved as 0.8 and set to 0;
    // saving again would record 0 and fade the picture in to nothing.
    if (FindWaiting(imageComponent) == waiting.end()) {
        waiting.push_back({imageComponent,
                           std::exchange(imageComponent->mode, ImageMode::Fit),
                           std::exchange(imageComponent->color.a, 0),
                           {}});
        const Ref<SceneObject> icon = co_await objectPool.Spawn(iconLoadingAssetPath, imageComponent->Object());
        // Looked up anew, since `waiting` may have changed during the spawn. If the image is gone
        // or already has its picture, the icon goes back to the pool.
        if (const auto entry = FindWaiting(imageComponent); entry != waiting.end()) {
            entry->icon = icon;
            RectTransform::Of(*icon).SetOffset({});
            if (onLoadingIconLoaded)
                onLoadingIconLoaded(icon->Get<Image>());
        } else if (icon) {
            objectPool.Recycle(icon);
        }
    }
    // The sprite is null after a failure, and the image may have been destroyed meanwhile.
    if (const auto sprite = co_await download; sprite && imageComponent)
        Show(imageComponent, sprite);
}

Task<std::shared_ptr<Sprite>> LoadImageHelper::LoadSpriteFromUrl(std::string url) {
    if (!spriteCache.contains(url) && !co_await LoadTextureFromUrl(url))
        co_return nullptr;
    co_return spriteCache.at(url);
}

Task<std::shared_ptr<Texture>> LoadImageHelper::LoadTextureFromUrl(std::string url) {
    if (textureCache.contains(url))
        co_return textureCache.at(url);
    const std::shared_ptr<Texture> texture = co_await DownloadTexture(url);
    if (!texture) {
        logger.Error("LoadTextureFromUrl " + url + " - Null texture");
        co_return nullptr;
    }
    // Several waiters on one download may get here; the first entry stays, so they share one
    // sprite.
    textureCache.try_emplace(url, texture);
    CacheSpriteWhenDownloadTextextComplete(url, texture);
    co_return texture;
}

void LoadImageHelper::CacheSpriteWhenDownloadTextextComplete(const std::string& url,
                                                             const std::shared_ptr<Texture>& texture) {
    if (!url.empty() && texture)
        spriteCache.try_emplace(url, CreateSpriteFromTexture(texture));
}

std::shared_ptr<Sprite> LoadImageHelper::CreateSpriteFromTexture(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(std::move(texture), Vector2(0));
}

Task<std::shared_ptr<Texture>> LoadImageHelper::DownloadTexture(std::string url) {
    if (!DownloadingOperation.contains(url))
        DownloadingOperation.emplace(url, Web::Current().GetTexture(url));
    // Held as a copy, because another waiter may erase the map's entry during the wait.
    const auto request = DownloadingOperation.at(url);
    co_await Settled(request);
    // An earlier waiter may already have begun another try.
    std::erase_if(DownloadingOperation, [](const auto& entry) { return entry.second.IsDone(); });
    try {
        co_return request.Result();
    } catch (const HttpError& error) {
        logger.Error(error.what());
    } catch (const std::exception&) {
        logger.Exception(std::current_exception());
    }
    co_return nullptr;
}

std::vector<LoadImageHelper::Waiting>::iterator LoadImageHelper::FindWaiting(const Ref<Image>& image) {
    // Destroyed images are dropped first, which makes iterators from earlier lookups unusable.
    std::erase_if(waiting, [](const Waiting& entry) { return !entry.image; });
    return std::ranges::find(waiting, image, &Waiting::image);
}

void LoadImageHelper::Show(const Ref<Image>& image, std::shared_ptr<Sprite> sprite) {
    image->sprite = std::move(sprite);
    const auto entry = FindWaiting(image);
    // An image that never waited, as on a cache hit, needs only the sprite.
    if (entry == waiting.end())
        return;
    const Waiting before = *entry; // NOLINT(performance-unnecessary-copy-initialization): erased next
    waiting.erase(entry);
    if (before.icon)
        objectPool.Recycle(before.icon);
    image->mode = before.mode;
    // The mode returns at once, while the alpha climbs from 0 to its saved value in half a second.
    Tweens::Fade(*this, image, before.alpha, 0.5f);
}

} // namespace Brevant
