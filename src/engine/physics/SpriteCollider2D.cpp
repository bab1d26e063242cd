/*
 * Tests rays and points against the opaque texels of the pictures drawn by an object and its
 * children. On enabling and at each update, textures not yet in `reads` are added there and
 * decoded on a worker into a bitmap. A cast goes from the collider's space to the world and then
 * into each layer's space, where it is cut to the layer's rectangle and stepped through the
 * bitmap. While a texture has no bitmap, the rectangle alone decides.
 */
#include "engine/physics/SpriteCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/device/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr int bitsPerWord = 64;

/// The place of each texel's bit: rows start on a word of their own.
int WordsPerRow(PixelSize size) {
    // Rounds up, so a row 64 texels wide takes one word and one of 65 takes two.
    return (size.x + bitsPerWord - 1) / bitsPerWord;
}

} // namespace

Opacity::Opacity(const Pixels& picture)
    : size(picture.size), bits(std::size_t(WordsPerRow(size)) * std::max(size.y, 0)) {
    const int words = WordsPerRow(size);
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            // In a picture 100 wide, with two words to the row, column 70 of row 2 is bit 6 of
            // word 5.
            if (picture.At(column, row).a >= 128)
                bits[std::size_t(row) * words + column / bitsPerWord] |= std::uint64_t(1) << (column % bitsPerWord);
        }
    }
}

bool Opacity::IsOpaque(int column, int row) const {
    // Without the column test, a column past the end would read padding or the next row's bits.
    if (column < 0 || row < 0 || column >= size.x || row >= size.y)
        return false;
    const std::uint64_t word = bits[std::size_t(row) * WordsPerRow(size) + column / bitsPerWord];
    return (word >> (column % bitsPerWord) & 1) != 0;
}

bool SpriteCollider2D::IsLayer(const SceneObject& object) const {
    return &object == &Object() || object.Parent() == &Object();
}

std::vector<const SpriteRenderer*> SpriteCollider2D::Layers() const {
    std::vector<const SpriteRenderer*> layers{Object().TryGet<SpriteRenderer>()};
    for (const auto& child : Object().Children())
        layers.push_back(child->IsActiveInHierarchy() ? child->TryGet<SpriteRenderer>() : nullptr);
    // Callers follow `layer->sprite` unchecked, so the nulls gathered above and renderers without
    // a sprite must go here.
    std::erase_if(layers, [](const SpriteRenderer* layer) { return !layer || !layer->IsRunning() || !layer->sprite; });
    return layers;
}

void SpriteCollider2D::ReadNewPictures() {
    for (const SpriteRenderer* layer : Layers()) {
        const std::shared_ptr<Texture>& texture = layer->sprite->texture;
        const bool isKnown =
            std::ranges::any_of(reads, [&](const Read& read) { return read.texture.lock() == texture; });
        if (!isKnown && !texture->Path().empty()) {
            // Entered before the read starts, so that the next update finds the texture known and
            // doesn't read it again. If the read fails the entry stays without a bitmap, and there
            // is no second try.
            reads.push_back({texture, nullptr});
            ReadOpacity(texture);
        }
    }
}

Task<> SpriteCollider2D::ReadOpacity(std::shared_ptr<Texture> texture) {
    try {
        // The worker gets its own copy of the path, and the device is looked up before the switch
        // of thread.
        auto opacity = co_await RunOnThreadPool([file = texture->Path(), &decoders = CurrentDevice().decoders] {
            return std::make_shared<const Opacity>(decoders.ReadPicture(file));
        });
        // Looked up afresh, because `reads` may have grown and moved during the wait. A live
        // texture is entered once, so moving the result into its entry is enough.
        for (Read& read : reads) {
            if (read.texture.lock() == texture)
                read.opacity = std::move(opacity);
        }
    } catch (const OperationCancelled&) {
        // Passed on, so that a cancelled read isn't reported as a picture that failed to load.
        throw;
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("{} is pressed over its whole rectangle: {}", DebugName(), error.what()));
    }
}

const Opacity* SpriteCollider2D::OpacityOf(const Texture& texture) const {
    for (const Read& read : reads) {
        if (read.texture.lock().get() == &texture)
            return read.opacity.get();
    }
    return nullptr;
}

Rect SpriteCollider2D::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const SpriteRenderer* layer : Layers()) {
        const Rect covered = Affine::Flatten(layer->Object().WorldMatrix()).Bounds(layer->LocalBounds());
        bounds = bounds ? Rect{glm::min(bounds->min, covered.min), glm::max(bounds->max, covered.max)} : covered;
    }
    // Each box is upright in its space, so the result can be larger than the pictures: a unit
    // square turned by 45 degrees spans 1.41 in the world and 2 once mapped back. It is empty
    // without layers or when the object is squashed flat.
    const std::optional<Affine> toLocal = Affine::Flatten(Object().WorldMatrix()).Inverse();
    return bounds && toLocal ? toLocal->Bounds(*bounds) : Rect();
}

std::optional<float> SpriteCollider2D::CastLocally(Vector2 origin, Vector2 direction) const {
    // A ray's steps are the same in every space that an affine map leads to.
    const Affine toWorld = Affine::Flatten(Object().WorldMatrix());
    std::optional<float> nearest;
    for (const SpriteRenderer* layer : Layers()) {
        if (const auto distance = CastLayer(*layer, toWorld(origin), toWorld.Direction(direction)))
            nearest = std::min(nearest.value_or(INFINITY), *distance);
    }
    return nearest;
}

std::optional<float> SpriteCollider2D::CastLayer(const SpriteRenderer& layer, Vector2 origin, Vector2 direction) const {
    const std::optional<Affine> toLayer = Affine::Flatten(layer.Object().WorldMatrix()).Inverse();
    // `CastLayer` is public and may be given a renderer that `Layers` would have left out, so the
    // sprite is tested again.
    if (!layer.sprite || layer.color.a < 0.5f || !toLayer)
        return std::nullopt;
    return CastOn(layer, (*toLayer)(origin), toLayer->Direction(direction));
}

std::optional<float> SpriteCollider2D::CastOn(const SpriteRenderer& layer, Vector2 origin, Vector2 direction) const {
    const Rect bounds = layer.LocalBounds();
    const std::optional<std::pair<float, float>> span = Crossing(bounds, origin, direction);
    const Opacity* opacity = OpacityOf(*layer.sprite->texture);
    if (!span || !opacity || layer.drawMode != SpriteDrawMode::Simple)
        return span ? std::optional(span->first) : std::nullopt;

    // The picture as drawn: flipped about the pivot, which the unflipped bounds hang from.
    const Rect picture = layer.sprite->Bounds();
    const Vector2 flip(layer.flipX ? -1 : 1, layer.flipY ? -1 : 1);
    const Vector2 texels(opacity->Size());
    const auto isOpaqueAt = [&](float distance) {
        // With `flipX` and a picture from -1 to 3, a point at -2 becomes 2, a share of 0.75
        // across. Shares count from the bottom and rows from the top, hence `1 - share.y` below.
        const Vector2 share = (flip * (origin + direction * distance) - picture.min) / picture.Size();
        const auto column = static_cast<int>(std::floor(share.x * texels.x));
        const auto row = static_cast<int>(std::floor((1 - share.y) * texels.y));
        // A point on the far edge has a share of 1, one past the last texel, and rounding can
        // stray as far on either side.
        return opacity->IsOpaque(std::clamp(column, 0, opacity->Size().x - 1),
                                 std::clamp(row, 0, opacity->Size().y - 1));
    };
    // A zero direction has no length to divide by below, so a point is sampled once.
    if (direction == Vector2())
        return isOpaqueAt(0) ? std::optional(0.f) : std::nullopt;
    // Half a texel at a time along the ray, across the picture.
    const Vector2 texel = picture.Size() / texels;
    // Distances are multiples of `direction`, hence the division: texels of 0.01 and a direction
    // of length 2 give steps of 0.0025.
    const float step = 0.5f * std::min(texel.x, texel.y) / glm::length(direction);
    for (float distance = span->first; distance <= span->second; distance += step) {
        if (isOpaqueAt(distance))
            return distance;
    }
    return std::nullopt;
}

} // namespace Engine
