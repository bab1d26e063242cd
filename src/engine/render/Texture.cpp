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

/// The mipmap that sampling reads when a screen pixel spans `texels` of the full size.
int SampledMipmap(float texels, int mipmaps) {
    if (mipmaps == 1 || !(texels > 0) || std::isinf(texels))
        return 0;
    // Sampling reads the one mipmap nearest to log2 of that less the shader's half level of bias, which is the larger
    // of the two nearest.
    return std::clamp(static_cast<int>(std::floor(std::log2(texels))), 0, mipmaps - 1);
}

/// What `part` gives of the state held now, or none when that state has no such part.
template <class Held, class State, class Part>
const Held* PartHeld(const State& state, Part part) {
    return std::visit(
        [&](const auto& now) -> const Held* {
            if constexpr (std::is_invocable_v<Part, decltype(now)>)
                return &part(now);
            else
                return nullptr;
        },
        state);
}

} // namespace

/// A picture file, decoded from the mipmap `first` on once, by whichever thread comes first; the others wait for it.
struct Texture::File {
    File(std::filesystem::path path, Mipmaps mipmaps, int first)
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
    : size(pixels.size), format(format), state(NotSent{Levels(std::move(pixels), mipmaps)}) {
    levelCount = int(std::get<NotSent>(state).levels.size());
}

Texture::Texture(std::filesystem::path file, PixelSize size, Mipmaps mipmaps)
    : size(size), levelCount(mipmaps == Mipmaps::Full ? std::bit_width(unsigned(std::max({size.x, size.y, 1}))) : 1),
      path(std::move(file)), mipmaps(mipmaps) {}

Texture::~Texture() {
    if (const Copy* copy = CopyHeld())
        discarded->Add(copy->id);
}

std::size_t Texture::Prefetch(std::span<const Vertex> quads) {
    if (path.empty() || !std::holds_alternative<NotSent>(state))
        return 0;
    Read read = StartReading(SampledMipmap(TexelsPerPixel(size, quads), levelCount));
    const std::size_t bytes = read.bytes;
    state = Reading{std::move(read)};
    return bytes;
}

Texture::Read Texture::StartReading(int level) const {
    auto file = std::make_shared<File>(path, mipmaps, level);
    // The worker holds the read only while it decodes: one that has not begun when the texture lets go of it, because
    // it is gone or needs another, is not made. The decoders outlive the thread pool, which the app stops before it
    // lets go of its device.
    Scheduler::Current().Submit(
        [read = std::weak_ptr(file), &decoders = CurrentDevice().decoders] {
            if (const std::shared_ptr<File> held = read.lock())
                held->Decode(decoders);
        },
        [](const std::exception_ptr&) {});
    const PixelSize first = LevelSize(level);
    const std::size_t bytes = std::size_t(first.x) * first.y * sizeof(Pixel);
    // Mipmaps add a third, and a PNG's decoder holds the strip of the picture's rows that each row it makes comes from:
    // counted, so that the many small pictures of a screen are not all decoded at once.
    return {std::move(file),
            (mipmaps == Mipmaps::Full ? bytes * 4 / 3 : bytes) + std::size_t(size.x) * (1 << level) * sizeof(Pixel)};
}

Texture::Plan Texture::PlanDrawing(const Holding& now, const Drawing& drawing) {
    using enum Phase;
    using enum Plan::Step;
    const int sampled = SampledMipmap(drawing.texels, now.mipmaps);
    const int larger = std::max(sampled - 1, 0);
    // A picture that keeps its size is sent the mipmaps that sampling reads. One that grows is sent the next larger
    // one too, read on a worker while its copy serves once at its pace it would need it within `growthFrames`, and
    // sent when read even if the growth has paused: so drawing a growing picture need not wait for its file. It is
    // read from the mipmap that it is sent, which serves while sampling reads none finer.
    const bool isGrowing = std::isfinite(drawing.fewestBefore) && drawing.fewest < drawing.fewestBefore;
    const float ahead = isGrowing
                            ? drawing.texels * std::pow(drawing.fewest / drawing.fewestBefore, float(growthFrames))
                            : drawing.texels;
    const bool isGrown = now.phase == Growing && now.isReadDone && now.read <= sampled;
    const int wanted =
        isGrown ? std::max(larger, now.read) : std::clamp(SampledMipmap(ahead, now.mipmaps), larger, sampled);
    if (now.phase == NotSent || now.phase == Reading)
        return {Send, wanted};

    std::optional<Smaller> smaller;
    if (wanted > now.copy)
        smaller = now.smaller ? Smaller{now.smaller->since, std::min(now.smaller->finest, wanted)}
                              : Smaller{drawing.frame, wanted};
    if (wanted < now.copy) {
        // Shown larger than before: the finer mipmaps are read on a worker while the copy on the device still serves,
        // when the reads under way leave room, unless it would already look coarser than it should.
        if (sampled < now.copy || (now.phase == Growing && now.isReadDone))
            return {Send, wanted};
        if (now.phase == Growing)
            return {Keep};
        if (drawing.mayRead)
            return {ReadFiner, wanted};
        return {now.phase == Shrinking ? DropRead : Keep};
    }
    if (now.phase == Shrinking) {
        // Drawn larger than what it is read again to shrink to: that read is not needed.
        if (!smaller || smaller->finest < now.read)
            return {DropRead, 0, smaller};
        if (!now.isReadDone)
            return {Keep, 0, smaller};
        return {Send, smaller->finest, smaller};
    }
    // What was read to grow is not needed: the copy has what the drawing needs already.
    return {isGrown ? DropRead : Keep, 0, smaller};
}

void Texture::Pace::Drawn(std::uint64_t drawn, float texels) {
    if (drawn != frame) {
        fewestBefore = drawn == frame + 1 ? fewest : std::numeric_limits<float>::infinity();
        fewest = texels;
        frame = drawn;
    } else {
        fewest = std::min(fewest, texels);
    }
}

TextureId Texture::Upload(const std::shared_ptr<DiscardedTextures>& whenDone, std::span<const Vertex> quads,
                          const std::function<void(std::size_t)>& makeRoom, const std::function<bool()>& mayRead) {
    const float texels = TexelsPerPixel(size, quads);
    pace.Drawn(lastDrawn, texels);
    const Plan plan = PlanDrawing(Holds(), {.frame = lastDrawn,
                                            .texels = texels,
                                            .fewest = pace.fewest,
                                            .fewestBefore = pace.fewestBefore,
                                            .mayRead = !mayRead || mayRead()});
    std::visit(
        [&](auto& now) {
            if constexpr (requires { now.copy; })
                now.copy.smaller = plan.smaller;
        },
        state);
    switch (plan.step) {
    case Plan::Step::Keep:
        break;
    case Plan::Step::Send:
        Send(plan.level, whenDone, makeRoom);
        break;
    case Plan::Step::ReadFiner:
        state = Growing{*CopyHeld(), StartReading(plan.level)};
        break;
    case Plan::Step::DropRead:
        state = OnDevice{*CopyHeld()};
        break;
    }
    const TextureId id = CopyHeld()->id;
    for (const auto& [topLeft, area] : std::exchange(patches, {}))
        CurrentDevice().graphics.UpdateTexture(id, topLeft, area);
    return id;
}

void Texture::Send(int level, const std::shared_ptr<DiscardedTextures>& whenDone,
                   const std::function<void(std::size_t)>& makeRoom) {
    const Device& device = CurrentDevice();
    if (const Copy* copy = CopyHeld())
        // After this frame, which may have drawn with it already; it no longer counts as the new one makes room.
        whenDone->Add(copy->id);
    std::shared_ptr<File> file = ReadUnderWay() ? ReadUnderWay()->file : nullptr;
    std::vector<Pixels> levels =
        std::holds_alternative<NotSent>(state) ? std::move(std::get<NotSent>(state).levels) : std::vector<Pixels>();
    state = NotSent{};
    if (makeRoom)
        makeRoom(BytesFrom(std::clamp(level, 0, levelCount - 1)));
    int decodedFrom = 0;
    if (!path.empty()) {
        // Unless a worker has read it from this mipmap or a larger one, it is read here from this one.
        if (!file || file->first > level)
            file = std::make_shared<File>(path, mipmaps, level);
        file->Decode(device.decoders);
        if (!file->error.empty())
            Log::Error(file->error);
        levels = std::move(file->levels);
        decodedFrom = file->error.empty() ? file->first : 0;
    }
    const int first = std::clamp(level, decodedFrom, decodedFrom + int(levels.size()) - 1);
    state = OnDevice{{device.graphics.CreateTexture(std::span(levels).subspan(first - decodedFrom), format), first}};
    discarded = whenDone;
}

void Texture::Shrink() {
    if (const auto* now = std::get_if<OnDevice>(&state); now && IsDrawnSmallerSince(lastDrawn))
        state = Shrinking{now->copy, StartReading(now->copy.smaller->finest)};
}

bool Texture::IsDrawnSmallerSince(std::uint64_t frame) const {
    const Copy* copy = CopyHeld();
    return copy && copy->smaller && copy->smaller->since <= frame;
}

Texture::Holding Texture::Holds() const {
    Holding now{.phase = std::visit([](const auto& held) { return held.phase; }, state),
                .mipmaps = path.empty() ? 1 : levelCount};
    if (const Copy* copy = CopyHeld()) {
        now.copy = copy->first;
        now.smaller = copy->smaller;
    }
    if (const Read* read = ReadUnderWay()) {
        now.read = read->file->first;
        now.isReadDone = read->file->isDecoded;
    }
    return now;
}

const Texture::Copy* Texture::CopyHeld() const {
    return PartHeld<Copy>(state, [](const auto& now) -> decltype((now.copy)) { return now.copy; });
}

const Texture::Read* Texture::ReadUnderWay() const {
    return PartHeld<Read>(state, [](const auto& now) -> decltype((now.read)) { return now.read; });
}

PixelSize Texture::LevelSize(int level) const {
    return glm::max(PixelSize(size.x >> level, size.y >> level), 1);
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
    const Copy* copy = CopyHeld();
    if (!copy || path.empty())
        return false;
    CurrentDevice().graphics.DestroyTexture(copy->id);
    // Nor does it keep what a worker read for a larger or smaller copy.
    state = NotSent{};
    return true;
}

std::size_t Texture::ReadingBytes() const {
    const Read* read = ReadUnderWay();
    return read ? read->bytes : 0;
}

std::size_t Texture::DeviceBytes() const {
    const Copy* copy = CopyHeld();
    return copy ? BytesFrom(copy->first) : 0;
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
