#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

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

    /// Starts reading its file on the thread pool, unless that has begun or it is on the device: from the mipmap that
    /// drawing `quads` reads, without quads from the full size. Gives the bytes that the read will hold until it is
    /// uploaded, and its decoder while it reads it, 0 if none. Main thread only.
    std::size_t Prefetch(std::span<const Vertex> quads = {});
    /// Brings the device's copy up to date for drawing `quads` (four vertices each), reading the file first if no
    /// worker has. Without quads, with every mipmap. Before a new copy is made, `makeRoom` is told its bytes. A finer
    /// copy that the present one can wait for is read ahead only while `mayRead` says so. Main thread only.
    TextureId Upload(const std::shared_ptr<DiscardedTextures>& whenDone, std::span<const Vertex> quads = {},
                     const std::function<void(std::size_t)>& makeRoom = {}, const std::function<bool()>& mayRead = {});
    /// Gives the device's copy back, and any read under way, if the file can give it again. Main thread only.
    bool Release();
    /// Whether every drawing since `frame` has read only mipmaps coarser than the device's copy starts with.
    bool IsDrawnSmallerSince(std::uint64_t frame) const;
    /// Reads the file again on a worker, from the finest mipmap that the drawings since it was drawn smaller read, for
    /// a copy of those. The copy serves until then. Main thread only.
    void Shrink();
    bool IsShrinking() const { return std::holds_alternative<Shrinking>(state); }
    /// What a worker's read of it holds until it is uploaded, 0 if none is under way or waiting.
    std::size_t ReadingBytes() const;
    /// What the device holds of it.
    std::size_t DeviceBytes() const;
    /// The file that it is read from; empty for pixels made in memory.
    const std::filesystem::path& Path() const { return path; }

    /// The fewest texels of a picture this size that one screen pixel of these quads spans, in the direction in
    /// which they show the most detail: above 1 a picture is shrunk on screen, below 1 it is blown up. Infinite
    /// without quads that cover any pixels.
    static float TexelsPerPixel(PixelSize size, std::span<const Vertex> quads);

    /// How many frames ahead the finer mipmap of a growing picture is read: longer than a worker takes over a large
    /// picture.
    static constexpr int growthFrames = 10;

    /// Where a picture stands between its file and the device.
    enum class Phase { NotSent, Reading, OnDevice, Growing, Shrinking };
    /// Since which frame the drawings have wanted only mipmaps coarser than the device's copy starts with, and the
    /// finest of those.
    struct Smaller {
        std::uint64_t since = 0;
        int finest = 0;
        bool operator==(const Smaller&) const = default;
    };
    /// What the policy sees of a picture. Mipmaps count from 0, the full size.
    struct Holding {
        Phase phase = Phase::NotSent;
        /// How many mipmaps a copy can start from: 1 for pixels made in memory, which are sent whole.
        int mipmaps = 1;
        /// The first mipmap of the device's copy, while there is one.
        int copy = 0;
        /// The first mipmap of the read under way, while there is one, and whether the worker has finished it.
        int read = 0;
        bool isReadDone = false;
        /// While there is a copy.
        std::optional<Smaller> smaller;
    };
    /// One drawing, in texels a screen pixel: its own, the fewest of the picture's drawings in this frame so far, and
    /// in the frame before (infinite if it was not drawn then), which tell how fast it grows.
    struct Drawing {
        std::uint64_t frame = 0;
        float texels = std::numeric_limits<float>::infinity();
        float fewest = std::numeric_limits<float>::infinity();
        float fewestBefore = std::numeric_limits<float>::infinity();
        /// Whether the reads under way leave room for one more.
        bool mayRead = true;
    };
    /// What a drawing does to the picture.
    struct Plan {
        enum class Step {
            Keep,
            /// A new copy from mipmap `level`: from the read under way if it starts there or larger, else read now.
            Send,
            /// A read from mipmap `level` for a finer copy, in place of any read under way.
            ReadFiner,
            /// The read under way is not needed.
            DropRead,
        };
        Step step = Step::Keep;
        int level = 0;
        /// The record of the copy that stays.
        std::optional<Smaller> smaller;
        bool operator==(const Plan&) const = default;
    };
    /// Which mipmaps a drawing reads, which the copy should hold for it, and which are to be read on a worker
    /// meanwhile: the policy, apart from the state that it changes.
    static Plan PlanDrawing(const Holding& now, const Drawing& drawing);

    /// Main thread only.
    std::uint64_t lastDrawn = 0;

private:
    struct File;
    /// A read of the file on a worker, and what it holds until it is uploaded.
    struct Read {
        std::shared_ptr<File> file;
        std::size_t bytes = 0;
    };
    /// The device's copy, from mipmap `first` on.
    struct Copy {
        TextureId id{};
        int first = 0;
        std::optional<Smaller> smaller;
    };
    /// Nothing on the device and nothing being read; pixels made in memory wait here until they are sent.
    struct NotSent {
        static constexpr Phase phase = Phase::NotSent;
        std::vector<Pixels> levels;
    };
    /// Read on a worker for its first copy.
    struct Reading {
        static constexpr Phase phase = Phase::Reading;
        Read read;
    };
    struct OnDevice {
        static constexpr Phase phase = Phase::OnDevice;
        Copy copy;
    };
    /// Read on a worker for a copy of finer mipmaps, while the one on the device serves.
    struct Growing {
        static constexpr Phase phase = Phase::Growing;
        Copy copy;
        Read read;
    };
    /// Read on a worker for a copy of only the coarser mipmaps that its drawings read, while the one on the device
    /// serves.
    struct Shrinking {
        static constexpr Phase phase = Phase::Shrinking;
        Copy copy;
        Read read;
    };
    using State = std::variant<NotSent, Reading, OnDevice, Growing, Shrinking>;

    /// How fast it grows on screen: the fewest texels a pixel of its drawings in frame `frame`, and in the frame
    /// before it (infinite if it was not drawn then).
    struct Pace {
        std::uint64_t frame = 0;
        float fewest = std::numeric_limits<float>::infinity();
        float fewestBefore = std::numeric_limits<float>::infinity();
        void Drawn(std::uint64_t drawn, float texels);
    };

    Holding Holds() const;
    const Copy* CopyHeld() const;
    const Read* ReadUnderWay() const;
    PixelSize LevelSize(int level) const;
    /// From the mipmap `level` on.
    Read StartReading(int level) const;
    /// What a copy that starts with this mipmap holds.
    std::size_t BytesFrom(int level) const;
    /// Replaces the device's copy with one from mipmap `level` on.
    void Send(int level, const std::shared_ptr<DiscardedTextures>& whenDone,
              const std::function<void(std::size_t)>& makeRoom);

    PixelSize size;
    int levelCount = 1;
    TextureFormat format = TextureFormat::Colour;
    std::filesystem::path path;
    Mipmaps mipmaps = Mipmaps::Full;
    State state;
    std::vector<std::pair<PixelSize, Pixels>> patches;
    Pace pace;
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
