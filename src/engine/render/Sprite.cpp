/*
 * Loads sprites from PNG files and draws them whole or in pieces. The loader looks a picture up in
 * a cached index; an entry gives the size, so that the texture can be made from the path alone.
 * For drawing, each axis is cut into bands on its own, and each pair of a row and a column becomes
 * one quad.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Load reads the lists with at(), so an entry with too few numbers throws instead of giving a
// wrong sprite.
struct IndexEntry {
    std::vector<int> size;
    float pixelsPerUnit = 100;
    /// In pixels from the top left corner.
    std::vector<float> pivot;
    std::vector<float> border{0, 0, 0, 0};
    float scale = 1;
    bool mipmaps = true;

    DESCRIBE(IndexEntry, (), size, pixelsPerUnit, pivot, border, scale, mipmaps)
};

class SpriteLoader {
public:
    std::shared_ptr<Sprite> Load(const fs::path& file) {
        const IndexEntry* entry = Find(file);
        // Without its size in the index, the picture must be read now.
        if (!entry)
            return std::make_shared<Sprite>(std::make_shared<Texture>(CurrentDevice().decoders.ReadPicture(file)));

        const PixelSize size(entry->size.at(0), entry->size.at(1));
        // The index measures the pivot down from the top, a sprite up from the bottom: (16, 48) in
        // a 64 by 64 picture becomes (0.25, 0.25).
        const auto sprite = std::make_shared<Sprite>(
            std::make_shared<Texture>(file, size, entry->mipmaps ? Texture::Mipmaps::Full : Texture::Mipmaps::None),
            Vector2(entry->pivot.at(0) / size.x, 1 - entry->pivot.at(1) / size.y), entry->pixelsPerUnit);
        sprite->border = {entry->border.at(0), entry->border.at(1), entry->border.at(2), entry->border.at(3)};
        sprite->scale = entry->scale;
        return sprite;
    }

private:
    using Index = std::map<std::string, IndexEntry>;

    // The pointer outlives the lock because map nodes stay in place and an index is never changed
    // once stored.
    const IndexEntry* Find(const fs::path& file) {
        // For "art/ui/button.png" this is "art/sprites.json", with the key "button". Pictures of
        // the same name in sibling folders therefore share an entry.
        const fs::path indexFile = file.parent_path().parent_path() / "sprites.json";
        const std::scoped_lock lock(mutex);
        // A missing index is remembered as an empty one, so the disk is asked once. If reading
        // throws, nothing is stored and the next call tries again.
        if (!indexes.contains(indexFile))
            indexes[indexFile] = fs::exists(indexFile) ? Json::Deserialize<Index>(ReadFile(indexFile)) : Index();
        const Index& index = indexes[indexFile];
        const auto found = index.find(file.stem());
        return found == index.end() ? nullptr : &found->second;
    }

    std::mutex mutex;
    std::map<fs::path, Index> indexes;
};

/// A stretch of one axis, and the share of the picture that it shows.
struct Band {
    float from, to;
    float pictureFrom, pictureTo;
};

/// One axis of a sliced or tiled sprite. Borders and `picture` are lengths as they would be drawn unsqueezed.
struct Axis {
    // Keeps a tiny tile in a huge rectangle from flooding the batch; beyond this the tiles are
    // drawn larger.
    static constexpr float mostTiles = 256;

    void ForEachBand(bool tiled, const auto& visit) const {
        // Borders of 10 and 30 in a length of 20 are halved to 5 and 15, which leaves no middle.
        // Their shares of the picture stay whole.
        const float squeeze = nearBorder + farBorder > to - from ? (to - from) / (nearBorder + farBorder) : 1;
        const Band middle{from + nearBorder * squeeze, to - farBorder * squeeze, nearBorder / picture,
                          1 - farBorder / picture};
        const float length = middle.to - middle.from;
        // The second bound also keeps the tile above zero when the borders use up the whole
        // picture.
        const float tile = tiled ? std::max(picture - nearBorder - farBorder, length / mostTiles) : length;

        if (nearBorder > 0)
            visit(Band{from, middle.from, 0, middle.pictureFrom});
        // A length of 100 with tiles of 40 ends them at 40, 80 and 100; the last shows 2.5 - 2 =
        // half of the middle. Sliced, the tile is the whole length and the loop runs once.
        for (int i = 0; length > 0 && i * tile < length; ++i) {
            const float end = std::min((i + 1) * tile, length);
            visit(Band{middle.from + i * tile, middle.from + end, middle.pictureFrom,
                       glm::mix(middle.pictureFrom, middle.pictureTo, end / tile - i)});
        }
        if (farBorder > 0)
            visit(Band{middle.to, to, middle.pictureTo, 1});
    }

    float from, to;
    float nearBorder, farBorder;
    float picture;
};

} // namespace

void Sprite::AddLoader(AssetDatabase& assets) {
    // The loader holds a mutex and cannot be copied; through the pointer, copies of the lambda
    // share one set of indexes.
    assets.AddLoader(".png",
                     [loader = std::make_shared<SpriteLoader>()](const fs::path& file) { return loader->Load(file); });
}

void Sprite::Draw(QuadBatch& batch, const Affine& toScreen, const Rect& rect, Color color, SpriteDrawMode mode,
                  float unitsPerPixel) const {
    if (mode == SpriteDrawMode::Simple)
        return batch.Add(texture, toScreen, rect, color);
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || !batch.IsVisible(toScreen.Bounds(rect)))
        return;

    const Vector4 edge = border * unitsPerPixel;
    const Vector2 picture = Vector2(texture->Size()) * unitsPerPixel;
    const Axis across{rect.min.x, rect.max.x, edge[0], edge[2], picture.x};
    // Bands run upwards, so the bottom border is the near one and the top the far one.
    const Axis up{rect.min.y, rect.max.y, edge[3], edge[1], picture.y};
    const bool tiled = mode == SpriteDrawMode::Tiled;
    up.ForEachBand(tiled, [&](const Band& row) {
        across.ForEachBand(tiled, [&](const Band& column) {
            // Texture rows count from the top, hence 1 minus the share: a bottom band from 0 to
            // 0.25 reads from 1 to 0.75.
            batch.Add(texture, toScreen, {{column.from, row.from}, {column.to, row.to}}, color,
                      {{column.pictureFrom, 1 - row.pictureFrom}, {column.pictureTo, 1 - row.pictureTo}});
        });
    });
}

} // namespace Engine
