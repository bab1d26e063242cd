#pragma once

#include <optional>
#include <span>

#include "engine/device/DeviceInterface.h"
#include "engine/device/Pixels.h"

namespace Engine {

/// `White` always exists; it draws plain colour.
enum class TextureId : std::uint32_t { White };

struct Vertex {
    Vector2 position; ///< Screen pixels, y up.
    Vector2 uv;       ///< (0, 0) is the picture's top left corner.
    Pixel color;

    bool operator==(const Vertex&) const = default;
};

/// What the device keeps of a texture's pixels. `Coverage` keeps only their alpha, in a quarter of the memory, and
/// draws them as white of that alpha: enough for type, which is white until its vertices colour it.
enum class TextureFormat { Colour, Coverage };

/// A run of quads that share a texture and a scissor rectangle.
struct DrawCommand {
    TextureId texture = TextureId::White;
    std::optional<Rect> clip;
    std::size_t quadCount = 0;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    Color background;
    std::span<const Vertex> vertices; ///< Four a quad, going round it.
    std::span<const DrawCommand> commands;
};

/// Main thread only.
class Graphics : public DeviceInterface {
public:
    /// `levels` holds the picture and then its mipmaps, if it has any.
    virtual TextureId CreateTexture(std::span<const Pixels> levels, TextureFormat format) = 0;
    /// Overwrites an area of a texture that has no mipmaps.
    virtual void UpdateTexture(TextureId texture, PixelSize topLeft, const Pixels& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Draws what of the list the screen does not show already: where the quads differ from those of the list drawn
    /// last, or a texture made, changed or destroyed since then is drawn. True when it drew anything.
    virtual bool Draw(const DrawList& list) = 0;
    /// The screen lost what was drawn on it, as when the window is uncovered: the next `Draw` draws.
    virtual void Invalidate() = 0;
    /// What the screen shows.
    virtual Pixels ReadPixels() = 0;
};

} // namespace Engine
