#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/device/Graphics.h"

namespace Engine {

/// Textures may die on any thread, but only the main thread may tell the graphics device: they wait here.
class DiscardedTextures {
public:
    void Add(TextureId texture);
    void DestroyAll(Graphics& graphics);

private:
    std::mutex mutex;
    std::vector<TextureId> textures;
};

/// A picture that goes to the graphics device when it is first drawn, and keeps no copy of its pixels afterwards.
/// One read from a file sends only the mipmaps that its drawing needs, and can give its device copy back, to be read
/// again when next drawn. It can be made on any thread.
class Texture {
public:
    /// Mipmaps keep a picture smooth far below its size. Only a texture without them can be patched.
    enum class Mipmaps { Full, None };

    explicit Texture(Pixels pixels, Mipmaps mipmaps = Mipmaps::Full, TextureFormat format = TextureFormat::Colour);
    /// Leaves the file unread until the texture is about to be drawn, so that a picture that is loaded but not shown
    /// costs no memory.
    Texture(std::filesystem::path file, PixelSize size, Mipmaps mipmaps = Mipmaps::Full);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize Size() const { return size; }
    void Patch(PixelSize topLeft, Pixels area) { patches.emplace_back(topLeft, std::move(area)); }

    /// Starts decoding its file on the thread pool, unless that has begun: from the mipmap that drawing `quads` reads,
    /// without quads from the full size. Gives the bytes that the decoded picture will hold until it is uploaded, and
    /// its decoder while it reads it, 0 if none. Main thread only.
    std::size_t Prefetch(std::span<const Vertex> quads = {});
    /// Brings the device's copy up to date for drawing `quads` (four vertices each), decoding the file first if no
    /// worker has. Without quads, with every mipmap. Before a new copy is made, `makeRoom` is told its bytes. A finer
    /// copy that the present one can wait for is read ahead only while `mayRead` says so. Main thread only.
    TextureId Upload(const std::shared_ptr<DiscardedTextures>& whenDone, std::span<const Vertex> quads = {},
                     const std::function<void(std::size_t)>& makeRoom = {}, const std::function<bool()>& mayRead = {});
    /// Gives the device's copy back, if the file can give it again. Main thread only.
    bool Release();
    /// Whether every drawing since `frame` has read only mipmaps coarser than the device's copy starts with.
    bool IsDrawnSmallerSince(std::uint64_t frame) const { return id && file && coarserSince && coarserSince <= frame; }
    /// Reads the file again on a worker, from the finest mipmap that the drawings since it was drawn smaller read, for
    /// a copy of those. The copy serves until then. Main thread only.
    void Shrink();
    bool IsShrinking() const { return shrinking; }
    /// What a worker's read of it holds until it is uploaded, 0 if none is under way or waiting.
    std::size_t ReadingBytes() const { return reading; }
    /// What the device holds of it.
    std::size_t DeviceBytes() const { return id ? BytesFrom(firstLevel) : 0; }
    /// The file that it is read from; empty for pixels made in memory.
    std::filesystem::path Path() const;

    /// The fewest texels of a picture this size that one screen pixel of these quads spans, in the direction in
    /// which they show the most detail: above 1 a picture is shrunk on screen, below 1 it is blown up. Infinite
    /// without quads that cover any pixels.
    static float TexelsPerPixel(PixelSize size, std::span<const Vertex> quads);

    /// How many frames ahead the finer mipmap of a growing picture is read: longer than a worker takes over a large
    /// picture.
    static constexpr int growthFrames = 10;

    /// Main thread only.
    std::uint64_t lastDrawn = 0;

private:
    struct File;

    /// The largest mipmap that drawing at `finest` texels a pixel reads from.
    int ReadLevel(float finest) const;
    PixelSize LevelSize(int level) const;
    /// From the mipmap `level` on.
    std::size_t StartDecoding(int level);
    /// What a copy that starts with this mipmap holds.
    std::size_t BytesFrom(int level) const;
    /// Forgets what was read of the file, or is being read.
    void Unread();
    void Create(int level, const std::shared_ptr<DiscardedTextures>& whenDone,
                const std::function<void(std::size_t)>& makeRoom);

    PixelSize size;
    int levelCount = 1;
    TextureFormat format = TextureFormat::Colour;
    /// Shared with the worker that decodes it, which may finish after the texture is gone.
    std::shared_ptr<File> file;
    bool prefetched = false;
    std::size_t reading = 0;
    /// The picture and its mipmaps, until they are uploaded.
    std::vector<Pixels> levels;
    std::vector<std::pair<PixelSize, Pixels>> patches;
    std::optional<TextureId> id;
    /// The mipmap that the device's copy starts with.
    int firstLevel = 0;
    /// The frame since which the drawings have wanted only coarser mipmaps than those, and the finest of them; 0 while
    /// they have not.
    std::uint64_t coarserSince = 0;
    int finestWanted = 0;
    bool shrinking = false;
    /// The fewest texels a pixel of the drawings in frame `texelsFrame`, and of those in the frame before it (infinite
    /// if it was not drawn then): how fast it grows on screen.
    float texels = std::numeric_limits<float>::infinity();
    float texelsBefore = std::numeric_limits<float>::infinity();
    std::uint64_t texelsFrame = 0;
    std::shared_ptr<DiscardedTextures> discarded;
};

/// Gives back the device memory of pictures that have not been drawn for a while, which the next drawing reads again,
/// and keeps the pictures that workers read ahead of their upload within a budget. Main thread only.
class ResidentTextures {
public:
    /// About ten seconds: long enough that a picture which comes and goes within one scene stays. A picture drawn only
    /// smaller than its copy for as long gives its finer mipmaps back.
    static constexpr std::uint64_t idleFrames = 600;
    /// While the device holds more than its budget, the pictures that have not been drawn for two seconds go sooner,
    /// the longest unused first: those of a screen that is gone, which would otherwise stay well into the next one.
    static constexpr std::uint64_t briefIdleFrames = 120;
    static constexpr std::size_t defaultBudget = std::size_t(40) << 20;
    /// How many bytes of pictures may be read ahead of their upload, for a first copy or a finer or coarser one: more
    /// shortens the wait when many pictures are new, less holds less memory meanwhile.
    static constexpr std::size_t defaultReadAhead = std::size_t(8) << 20;

    explicit ResidentTextures(std::shared_ptr<DiscardedTextures> discarded, std::size_t budget = defaultBudget,
                              std::size_t readAhead = defaultReadAhead)
        : discarded(std::move(discarded)), budget(budget), readAhead(readAhead) {}

    /// Starts reading what drawing `quads` will need of a picture not yet on the device.
    void Prefetch(Texture& texture, std::span<const Vertex> quads);
    /// Whether a read ahead may start: one at least, and then while fewer bytes than the budget are read.
    bool MayRead() const { return reading < readAhead; }
    /// Uploads what drawing `quads` needs of the texture, this frame.
    TextureId Draw(const std::shared_ptr<Texture>& texture, std::span<const Vertex> quads);
    /// Gives back the device copies that the frames before have not drawn for `idleFrames`, and starts a frame.
    void StartFrame();

private:
    /// Makes room for `coming` bytes about to be uploaded: checked only as a frame starts, the budget would let the new
    /// pictures of a screen join those of the one before it for a frame, and the peak would hold both.
    void GiveBackOverBudget(std::size_t coming = 0);

    std::shared_ptr<DiscardedTextures> discarded;
    std::vector<std::weak_ptr<Texture>> textures;
    /// One picture at a time is read again to shrink, so that the pictures of a screen that became smaller are not
    /// all decoded at once.
    std::weak_ptr<Texture> shrinking;
    std::size_t budget;
    std::size_t readAhead;
    /// What the reads under way hold.
    std::size_t reading = 0;
    std::uint64_t frame = 1;
};

} // namespace Engine
