#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Books.h"
#include "game/data/GameData.h"
#include "game/states/BoyStates.h"
#include "styling/dress_up/ItemDragController.h"
#include "support/GameApp.h"

namespace Quillaro {
namespace {

using testing::IsEmpty;

/// What the frame draws on top at a point of the screen, from its quads and the pictures in their files: the engine's
/// own account of drawing, apart from how presses find colliders.
class Frame {
public:
    const Pixels& PictureOf(const Texture& texture) {
        auto [known, isNew] = pictures.try_emplace(texture.Path());
        if (isNew)
            known->second = CurrentDevice().decoders.ReadPicture(texture.Path());
        return known->second;
    }

    /// Takes the quads of the frame as things stand.
    void Capture() {
        const QuadBatch& batch = Rendering::Current().BuildBatch();
        textures.clear();
        for (const QuadBatch::Run& run : batch.Runs())
            textures.insert(textures.end(), run.quadCount, run.texture.get());
        vertices.assign(batch.Vertices().begin(), batch.Vertices().end());
        bounds.clear();
        for (std::size_t quad = 0; quad < textures.size(); ++quad) {
            Rect around{vertices[quad * 4].position, vertices[quad * 4].position};
            for (const Vertex& corner : std::span(vertices).subspan(quad * 4, 4))
                around = {glm::min(around.min, corner.position), glm::max(around.max, corner.position)};
            bounds.push_back(around);
        }
    }

    /// The picture of the topmost quad that is opaque at `screen`, at half of full alpha or more; null for plain colour
    /// or a picture made in memory, which count as opaque; none where nothing is.
    std::optional<const Texture*> TopAt(Vector2 screen) {
        for (std::size_t quad = textures.size(); quad-- > 0;) {
            if (!bounds[quad].Contains(screen))
                continue;
            const auto uv = UvAt(std::span(vertices).subspan(quad * 4, 4), screen);
            if (uv && IsOpaque(textures[quad], *uv, vertices[quad * 4].color))
                return textures[quad];
        }
        return std::nullopt;
    }

private:
    /// Where a convex quad, drawn as two triangles, samples its picture at `point`.
    static std::optional<Vector2> UvAt(std::span<const Vertex> corners, Vector2 point) {
        for (const auto [b, c] : {std::pair(1, 2), std::pair(2, 3)}) {
            const Vector2 along = corners[b].position - corners[0].position;
            const Vector2 across = corners[c].position - corners[0].position;
            const Vector2 to = point - corners[0].position;
            const float area = along.x * across.y - along.y * across.x;
            if (area == 0)
                continue;
            const float s = (to.x * across.y - to.y * across.x) / area;
            const float t = (along.x * to.y - along.y * to.x) / area;
            if (s >= 0 && t >= 0 && s + t <= 1)
                return corners[0].uv + s * (corners[b].uv - corners[0].uv) + t * (corners[c].uv - corners[0].uv);
        }
        return std::nullopt;
    }

    bool IsOpaque(const Texture* texture, Vector2 uv, Pixel tint) {
        if (!texture || texture->Path().empty())
            return tint.a >= 128;
        const Pixels& picture = PictureOf(*texture);
        const int column = std::clamp(int(uv.x * picture.size.x), 0, picture.size.x - 1);
        const int row = std::clamp(int(uv.y * picture.size.y), 0, picture.size.y - 1);
        return picture.At(column, row).a * tint.a >= 128 * 255;
    }

    std::map<std::filesystem::path, Pixels> pictures;
    /// Good while the scene holds its pictures.
    std::vector<const Texture*> textures;
    std::vector<Vertex> vertices;
    std::vector<Rect> bounds;
};

/// Presses on a grid of the opaque texels of a garment's layers, of those where the frame draws it on top, and of those
/// where it draws the doll herself on top.
struct Presses {
    int onTop = 0;
    int missed = 0;
    /// What the first that missed reached instead.
    std::string instead;
    int underDoll = 0;
    /// Of the presses on the doll, those that reached a garment, and the first that one reached.
    int reachedGarment = 0;
    std::string garment;
};

/// The pictures of an object and of its children, the layers of a picture drawn in several.
std::vector<const SpriteRenderer*> LayersOf(const SceneObject& object) {
    std::vector<const SpriteRenderer*> layers{object.TryGet<SpriteRenderer>()};
    for (const auto& child : object.Children())
        layers.push_back(child->IsActiveInHierarchy() ? child->TryGet<SpriteRenderer>() : nullptr);
    std::erase_if(layers, [](const SpriteRenderer* layer) { return !layer || !layer->IsRunning() || !layer->sprite; });
    return layers;
}

bool IsIn(std::span<const SpriteRenderer* const> layers, const Texture* texture) {
    return std::ranges::any_of(layers,
                               [&](const SpriteRenderer* layer) { return layer->sprite->texture.get() == texture; });
}

Presses PressesOn(Frame& frame, const SceneObject& garment, const SceneObject& doll) {
    constexpr int across = 10;
    const std::vector<const SpriteRenderer*> layers = LayersOf(garment);
    const std::vector<const SpriteRenderer*> dolls = LayersOf(doll);
    const auto isOwn = [&](const Texture* texture) { return IsIn(layers, texture); };

    Presses presses;
    frame.Capture();
    Physics2D& physics = Physics2D::Current();
    for (const SpriteRenderer* layer : layers) {
        const Pixels& picture = frame.PictureOf(*layer->sprite->texture);
        const Rect bounds = layer->LocalBounds();
        const Affine toWorld = Affine::Flatten(layer->Object().WorldMatrix());
        const int step = std::max(1, std::max(picture.size.x, picture.size.y) / across);
        for (int row = step / 2; row < picture.size.y; row += step) {
            for (int column = step / 2; column < picture.size.x; column += step) {
                if (picture.At(column, row).a < 128)
                    continue;
                const Vector2 share{(column + 0.5f) / picture.size.x, 1 - (row + 0.5f) / picture.size.y};
                const Vector2 point = toWorld(bounds.min + share * bounds.Size());
                const Vector2 screen = Testing::TestApp::ToScreen(point);
                const auto isOnTop = [&](Vector2 at) {
                    const auto top = frame.TopAt(at);
                    return top && isOwn(*top);
                };
                std::string reached;
                const auto reaches = [&](Vector2 at) {
                    const RaycastHit2D hit = physics.Raycast(Vector2(Camera::Main()->ScreenToWorldPoint(at)));
                    const bool isCovered = physics.isCoveredByUi && physics.isCoveredByUi(at);
                    reached = isCovered ? "the interface" : hit ? hit.collider->Object().name : "nothing";
                    return !isCovered && hit && &hit.collider->Object() == &garment;
                };
                constexpr float pixel = 1.5f;
                const std::array around{screen + Vector2(pixel, 0), screen - Vector2(pixel, 0),
                                        screen + Vector2(0, pixel), screen - Vector2(0, pixel)};
                const auto isUnderDoll = [&](Vector2 at) {
                    const auto top = frame.TopAt(at);
                    return top && IsIn(dolls, *top);
                };
                if (isUnderDoll(screen) && std::ranges::all_of(around, isUnderDoll)) {
                    ++presses.underDoll;
                    const RaycastHit2D hit = physics.Raycast(Vector2(Camera::Main()->ScreenToWorldPoint(screen)));
                    if (hit && hit.collider->Object().TryGet<ItemDragController>() && presses.reachedGarment++ == 0)
                        presses.garment = hit.collider->Object().name;
                    continue;
                }
                if (!isOnTop(screen))
                    continue;
                if (reaches(screen)) {
                    ++presses.onTop;
                    continue;
                }
                // On an edge between pictures, drawing and pressing may round a texel apart: a miss is one where the
                // garment is on top a pixel away all round too, and where none of those presses reaches it either.
                if (!std::ranges::all_of(around, isOnTop))
                    continue;
                ++presses.onTop;
                const std::string instead = reached;
                if (std::ranges::none_of(around, reaches) && presses.missed++ == 0)
                    presses.instead = instead;
            }
        }
    }
    return presses;
}

/// Every garment of every shipped book, worn by presses on the doll whose book it is, among what that doll wears
/// already: a press wherever the frame draws it on top reaches it, and one where the frame draws the doll over it
/// reaches no garment. Checked for all that she wears once the garments of a spread are on.
TEST(ShippedContent, EveryWornGarmentIsPressedWhereverItIsDrawnOnTop) {
    std::vector<std::string> faults;
    int worn = 0;
    int underDoll = 0;
    Frame frame;
    VisitEverySpread([&](Testing::GameApp& game, const std::string& where, const std::vector<std::string>& items) {
        const SceneObject& doll =
            *(game.IsIn<DressUpBoyState>() ? game.Get<GameData>().BoyDollObj : game.Get<GameData>().GirlDollObj);
        for (const std::string& name : items) {
            const Ref<ItemDragController> item = ItemNamed(name);
            game.Tap(game.ToScreen(item->Object()));
            game.RunFor(1.1);
            game.Tap(game.ToScreen(*doll.Find("Bones/" + TextOf(item->GetItemType()))));
            game.RunFor(1.6);
            if (!item->IsDressUp()) {
                faults.push_back(fmt::format("{}: '{}' is not worn", where, name));
                game.RunFor(9);
                continue;
            }
            ++worn;
        }
        for (const Ref<ItemDragController>& garment : World::Current().FindAll<ItemDragController>()) {
            if (!garment->IsDressUp())
                continue;
            const Presses presses = PressesOn(frame, garment->Object(), doll);
            if (presses.missed > 0)
                faults.push_back(fmt::format("{}: {} of {} presses where '{}' is drawn on top miss it, as for {}",
                                             where, presses.missed, presses.onTop, garment->ItemName(),
                                             presses.instead));
            if (presses.reachedGarment > 0)
                faults.push_back(fmt::format("{}: {} of {} presses where the doll is drawn over '{}' reach '{}'", where,
                                             presses.reachedGarment, presses.underDoll, garment->ItemName(),
                                             presses.garment));
            underDoll += presses.underDoll;
        }
    });
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GT(worn, 100);
    EXPECT_GT(underDoll, 100);
}

} // namespace
} // namespace Quillaro
