#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// How a picture goes into a rectangle. `Auto` slices a sprite that has borders and stretches any other. `Fit` and
/// `Cover` keep its proportions: all of it shows, or it fills the rectangle and is cropped. `Pivoted` hangs it
/// from the middle as the world would, at `pixelScale` canvas units to a world unit, so that layers line up.
BOOST_DEFINE_ENUM_CLASS(ImageMode, Auto, Stretch, Tiled, Fit, Cover, Pivoted)

/// The edge that a partly filled image grows from.
BOOST_DEFINE_ENUM_CLASS(FillOrigin, Left, Right, Bottom, Top)

/// A sprite on a canvas, or without one a plain colour.
class Image final : public Widget {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    ImageMode mode = ImageMode::Auto;
    /// Scales borders and tiles.
    float pixelScale = 1;
    /// The share of the picture that shows.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool raycastTarget = true;

    /// The sprite's own size.
    std::optional<float> PreferredLength(int axis) const override;
    void Draw(QuadBatch& batch, const Rect& box, const WidgetState& state) const override;
    bool IsRaycastTarget() const override { return raycastTarget; }

private:
    Rect PictureRect(const Rect& box) const;
    Rect FilledPart(Rect rect) const;

    DESCRIBE(Image, (Widget), sprite, color, mode, pixelScale, fillAmount, fillOrigin, raycastTarget)
};

} // namespace Engine
