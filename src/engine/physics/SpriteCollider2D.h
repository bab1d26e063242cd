#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "engine/device/Pixels.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

class SpriteRenderer;
class Texture;

/// Where a picture is opaque, a bit a texel: at half of full alpha or more.
class Opacity {
public:
    explicit Opacity(const Pixels& picture);

    PixelSize Size() const { return size; }
    /// From the top left corner.
    bool IsOpaque(int column, int row) const;

private:
    PixelSize size;
    std::vector<std::uint64_t> bits;
};

/// Shaped by the pictures of its object and of its children, the layers of a picture drawn in several: it is hit where
/// one of them is opaque, and a press finds it at the place in the drawing order of the layer that is opaque there. A
/// layer whose colour is more than half transparent is not hit; a sliced or tiled one, or one whose file has not been
/// read yet, counts as opaque over its rectangle. The files are read on a worker as its layers come to show them.
class SpriteCollider2D final : public Collider2D {
public:
    /// Off for pictures that only cover what is drawn beneath them: a press there reaches nothing, as on empty ground.
    bool isTarget = true;

    /// Whether the renderer of `object` is one of its layers.
    bool IsLayer(const SceneObject& object) const;
    /// How many times `direction` from `origin`, in the world, the ray goes before it meets an opaque texel of `layer`.
    std::optional<float> CastLayer(const SpriteRenderer& layer, Vector2 origin, Vector2 direction) const;

    DESCRIBE(SpriteCollider2D, (Collider2D), isTarget)

private:
    struct Read {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<const Opacity> opacity;
    };

    void OnEnable() override { ReadNewPictures(); }
    void Update() override { ReadNewPictures(); }
    Rect LocalBounds() const override;
    std::optional<float> CastLocally(Vector2 origin, Vector2 direction) const override;

    std::vector<const SpriteRenderer*> Layers() const;
    /// In the layer's own space.
    std::optional<float> CastOn(const SpriteRenderer& layer, Vector2 origin, Vector2 direction) const;
    const Opacity* OpacityOf(const Texture& texture) const;
    /// Of layers shown since it started running, too, such as a sprite loaded later.
    void ReadNewPictures();
    Task<> ReadOpacity(std::shared_ptr<Texture> texture);

    std::vector<Read> reads;
};

} // namespace Engine
