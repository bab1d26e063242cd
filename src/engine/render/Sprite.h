#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"

namespace Engine {

class AssetDatabase;

/// `Sliced` stretches the middle and keeps the border; `Tiled` repeats the middle instead.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// A picture with a size in the world and a point that it hangs from.
class Sprite final : public Asset {
public:
    /// `pivot` is a share of the size, from the bottom left corner.
    explicit Sprite(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100)
        : texture(std::move(texture)), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

    /// Lets `assets` load PNG files, with the measures that `sprites.json` beside their folder gives them.
    static void AddLoader(AssetDatabase& assets);

    /// In world units.
    Vector2 Size() const { return Vector2(texture->Size()) / pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// In the pixels it was designed in, which are a canvas's units.
    Vector2 DesignSize() const { return Vector2(texture->Size()) / scale; }

    /// Fills `rect`. `unitsPerPixel` sizes borders and tiles: `1 / pixelsPerUnit` in the world, `1 / scale` on a
    /// canvas.
    void Draw(QuadBatch& batch, const Affine& toScreen, const Rect& rect, Color color,
              SpriteDrawMode mode = SpriteDrawMode::Simple, float unitsPerPixel = 1) const;

    std::shared_ptr<Texture> texture;
    Vector2 pivot;
    float pixelsPerUnit;
    /// Left, top, right and bottom, in the texture's pixels.
    Vector4 border{0};
    /// The texture's pixels to one design pixel.
    float scale = 1;
};

} // namespace Engine
