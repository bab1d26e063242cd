#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/device/Device.h"

namespace Engine {

void DiscardedTextures::Add(TextureId texture) {
    const std::scoped_lock lock(mutex);
    textures.push_back(texture);
}

void DiscardedTextures::DestroyAll(Graphics& graphics) {
    const std::scoped_lock lock(mutex);
    for (const TextureId texture : std::exchange(textures, {}))
        graphics.DestroyTexture(texture);
}

namespace {

std::vector<Pixels> Levels(Pixels picture, Texture::Mipmaps mipmaps) {
    if (mipmaps == Texture::Mipmaps::Full)
        return WithMipmaps(std::move(picture));
    std::vector<Pixels> levels;
    levels.push_back(std::move(picture));
    return levels;
}

} // namespace

/// A picture file, decoded from the mipmap `first` on once, by whichever thread comes first; the others wait for it.
struct Texture::File {
    File(std::filesystem::path path, Mipmaps mipmaps, int first = 0)
        : path(std::move(path)), mipmaps(mipmaps), first(first) {}

    void Decode(const Decoders& decoders) {
        std::call_once(decoded, [&] {
            try {
                levels = Levels(decoders.ReadPicture(path, first), mipmaps);
            } catch (const std::runtime_error& failure) {
                error = failure.what();
                levels = {Pixels({1, 1})};
            }
            isDecoded = true;
        });
    }

    const std::filesystem::path path;
    const Mipmaps mipmaps;
    std::once_flag decoded;
    std::atomic<bool> isDecoded = false;
    /// The mipmap that `levels` starts with, unless it could not be read.
    const int first;
    std::vector<Pixels> levels;
    std::string error;
};

Texture::Texture(Pixels pixels, Mipmaps mipmaps, TextureFormat format)
    : size(pixels.size), format(format), levels(Levels(std::move(pixels), mipmaps)) {
    levelCount = int(levels.size());
}

Texture::Texture(std::filesystem::path path, PixelSize size, Mipmaps mipmaps)
    : size(size), levelCount(mipmaps == Mipmaps::Full ? std::bit_width(unsigned(std::max({size.x, size.y, 1}))) : 1),
      file(std::make_shared<File>(std::move(path), mipmaps)) {}

Texture::~Texture() {
    if (id)
        discarded->Add(*id);
}

std::size_t Texture::Prefetch(std::span<const Vertex> quads) {
    return id ? 0 : StartDecoding(ReadLevel(TexelsPerPixel(size, quads)));
}

std::size_t Texture::StartDecoding(int level) {
    if (!file || std::exchange(prefetched, true))
        return 0;
    file = std::make_shared<File>(file->path, file->mipmaps, level);
    // The decoders outlive the thread pool, which the app stops before it lets go of its device.
    Scheduler::Current().Submit([file = file, &decoders = CurrentDevice().decoders] { file->Decode(decoders); },
                                [](const std::exception_ptr&) {});
    const PixelSize first = LevelSize(level);
    const std::size_t bytes = std::size_t(first.x) * first.y * sizeof(Pixel);
    // Mipmaps add a third, and a PNG's decoder holds the strip of the picture's rows that each row it makes comes from:
    // counted, so that the many small pictures of a screen are not all decoded at once.
    reading =
        (file->mipmaps == Mipmaps::Full ? bytes * 4 / 3 : bytes) + std::size_t(size.x) * (1 << level) * sizeof(Pixel);
    return reading;
}

TextureId Texture::Upload(const std::shared_ptr<DiscardedTextures>& whenDone, std::span<const Vertex> quads,
                          const std::function<void(std::size_t)>& makeRoom, const std::function<bool()>& mayRead) {
    const Device& device = CurrentDevice();
    const float finest = TexelsPerPixel(size, quads);
    if (lastDrawn != texelsFrame) {
        texelsBefore = lastDrawn == texelsFrame + 1 ? texels : std::numeric_limits<float>::infinity();
        texels = finest;
        texelsFrame = lastDrawn;
    } else {
        texels = std::min(texels, finest);
    }
    const int read = ReadLevel(finest);
    // A picture that keeps its size is sent the mipmaps that sampling reads. One that grows is sent the next larger
    // one too, read on a worker while its copy serves once at its pace it would need it within `growthFrames`, and
    // sent when read even if the growth has paused: so drawing a growing picture need not wait for its file. It is
    // read from the mipmap that it is sent, which serves while sampling reads none finer.
    const bool isGrowing = std::isfinite(texelsBefore) && texels < texelsBefore;
    const float ahead = isGrowing ? finest * std::pow(texels / texelsBefore, float(growthFrames)) : finest;
    const bool isReadToGrow = id && prefetched && !shrinking && file->isDecoded && file->first <= read;
    const int larger = std::max(read - 1, 0);
    const int wanted = isReadToGrow ? std::max(larger, file->first) : std::clamp(ReadLevel(ahead), larger, read);
    const bool isSmaller = id && file && wanted > firstLevel;
    if (isSmaller) {
        finestWanted = coarserSince ? std::min(finestWanted, wanted) : wanted;
        coarserSince = coarserSince ? coarserSince : lastDrawn;
    } else {
        coarserSince = 0;
    }
    if (shrinking && (!isSmaller || finestWanted < file->first)) {
        // Drawn larger than what it is read again to shrink to: that read is not needed.
        Unread();
        shrinking = false;
    }
    if (id && wanted < firstLevel) {
        // Shown larger than before: the finer mipmaps are read on a worker while the copy on the device still serves,
        // when the reads under way leave room, unless it would already look coarser than it should.
        const bool isDue = read < firstLevel;
        if (isDue || !mayRead || mayRead())
            StartDecoding(wanted);
        if (isDue || file->isDecoded)
            // After this frame, which may have drawn with it already.
            whenDone->Add(*std::exchange(id, std::nullopt));
    } else if (shrinking && file->isDecoded) {
        whenDone->Add(*std::exchange(id, std::nullopt));
    } else if (isReadToGrow) {
        // What was read is not needed: the copy has what the growth needs already.
        Unread();
    }
    if (!id)
        Create(isSmaller ? finestWanted : wanted, whenDone, makeRoom);
    for (const auto& [topLeft, area] : std::exchange(patches, {}))
        device.graphics.UpdateTexture(*id, topLeft, area);
    return *id;
}

void Texture::Create(int level, const std::shared_ptr<DiscardedTextures>& whenDone,
                     const std::function<void(std::size_t)>& makeRoom) {
    const Device& device = CurrentDevice();
    if (makeRoom)
        makeRoom(BytesFrom(std::clamp(level, 0, levelCount - 1)));
    int decodedFrom = 0;
    if (file) {
        // Unless a worker has read it from this mipmap or a larger one, it is read here from this one.
        if (!prefetched || file->first > level)
            file = std::make_shared<File>(file->path, file->mipmaps, level);
        file->Decode(device.decoders);
        if (!file->error.empty())
            Log::Error(file->error);
        levels = std::move(file->levels);
        decodedFrom = file->error.empty() ? file->first : 0;
        // Undecoded again, for the next time that the device's copy falls short.
        Unread();
    }
    firstLevel = std::clamp(level, decodedFrom, decodedFrom + int(levels.size()) - 1);
    id = device.graphics.CreateTexture(std::span(levels).subspan(firstLevel - decodedFrom), format);
    levels = {};
    discarded = whenDone;
    coarserSince = 0;
    shrinking = false;
}

void Texture::Shrink() {
    if (IsDrawnSmallerSince(lastDrawn) && !std::exchange(shrinking, true))
        StartDecoding(finestWanted);
}

void Texture::Unread() {
    file = std::make_shared<File>(file->path, file->mipmaps);
    prefetched = false;
    reading = 0;
}

PixelSize Texture::LevelSize(int level) const {
    return glm::max(PixelSize(size.x >> level, size.y >> level), 1);
}

int Texture::ReadLevel(float finest) const {
    if (!file || levelCount == 1 || !(finest > 0) || std::isinf(finest))
        return 0;
    // Sampling reads the one mipmap nearest to log2 of that less the shader's half level of bias, which is the larger
    // of the two nearest.
    return std::clamp(static_cast<int>(std::floor(std::log2(finest))), 0, levelCount - 1);
}

float Texture::TexelsPerPixel(PixelSize size, std::span<const Vertex> quads) {
    float finest = std::numeric_limits<float>::infinity();
    for (std::size_t first = 0; first + 3 < quads.size(); first += 4) {
        const Vertex* corner = &quads[first];
        const glm::mat2 screen(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
        if (std::abs(glm::determinant(screen)) < 1e-6f)
            continue;
        const Vector2 texels(size);
        const glm::mat2 picture((corner[1].uv - corner[0].uv) * texels, (corner[2].uv - corner[0].uv) * texels);
        // The smaller singular value of the mapping, which never exceeds what OpenGL chooses its mipmap by.
        const glm::mat2 perPixel = picture * glm::inverse(screen);
        const glm::mat2 square = glm::transpose(perPixel) * perPixel;
        const float trace = square[0][0] + square[1][1];
        const float spread = std::sqrt(std::max(0.0f, trace * trace - 4 * glm::determinant(square)));
        finest = std::min(finest, std::sqrt(std::max(0.0f, (trace - spread) / 2)));
    }
    return finest;
}

bool Texture::Release() {
    if (!id || !file)
        return false;
    CurrentDevice().graphics.DestroyTexture(*std::exchange(id, std::nullopt));
    // Nor does it keep what a worker read for a larger or smaller copy.
    Unread();
    coarserSince = 0;
    shrinking = false;
    return true;
}

std::filesystem::path Texture::Path() const {
    return file ? file->path : std::filesystem::path();
}

std::size_t Texture::BytesFrom(int level) const {
    std::size_t bytes = 0;
    for (; level < levelCount; ++level) {
        const PixelSize shrunk = LevelSize(level);
        bytes += std::size_t(shrunk.x) * shrunk.y * (format == TextureFormat::Coverage ? 1 : sizeof(Pixel));
    }
    return bytes;
}

void ResidentTextures::Prefetch(Texture& texture, std::span<const Vertex> quads) {
    reading += texture.Prefetch(quads);
}

TextureId ResidentTextures::Draw(const std::shared_ptr<Texture>& texture, std::span<const Vertex> quads) {
    if (texture->lastDrawn == 0)
        textures.push_back(texture);
    texture->lastDrawn = frame;
    const std::size_t before = texture->ReadingBytes();
    const TextureId id = texture->Upload(
        discarded, quads, [this](std::size_t bytes) { GiveBackOverBudget(bytes); }, [this] { return MayRead(); });
    reading = reading + texture->ReadingBytes() - before;
    return id;
}

void ResidentTextures::StartFrame() {
    reading = 0;
    std::shared_ptr<Texture> smaller;
    std::erase_if(textures, [&](const std::weak_ptr<Texture>& held) {
        const std::shared_ptr<Texture> texture = held.lock();
        if (texture && frame - texture->lastDrawn >= idleFrames)
            texture->Release();
        else if (texture && !smaller && frame > idleFrames && texture->IsDrawnSmallerSince(frame - idleFrames))
            smaller = texture;
        reading += texture ? texture->ReadingBytes() : 0;
        return !texture;
    });
    if (const std::shared_ptr<Texture> current = shrinking.lock();
        smaller && (!current || !current->IsShrinking()) && MayRead()) {
        const std::size_t before = smaller->ReadingBytes();
        smaller->Shrink();
        reading = reading + smaller->ReadingBytes() - before;
        shrinking = smaller;
    }
    GiveBackOverBudget();
    ++frame;
}

void ResidentTextures::GiveBackOverBudget(std::size_t coming) {
    std::size_t held = coming;
    std::vector<std::shared_ptr<Texture>> idle;
    for (const std::weak_ptr<Texture>& weak : textures) {
        if (std::shared_ptr<Texture> texture = weak.lock()) {
            held += texture->DeviceBytes();
            if (frame - texture->lastDrawn >= briefIdleFrames && texture->DeviceBytes() > 0)
                idle.push_back(std::move(texture));
        }
    }
    std::ranges::sort(idle, {}, &Texture::lastDrawn);
    for (const std::shared_ptr<Texture>& texture : idle) {
        if (held <= budget)
            break;
        const std::size_t bytes = texture->DeviceBytes();
        const std::size_t read = texture->ReadingBytes();
        if (texture->Release()) {
            held -= bytes;
            reading -= read;
        }
    }
}

} // namespace Engine
