#include "engine/render/Texture.h"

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

/// A picture file, decoded with its mipmaps once, by whichever thread comes first; the others wait for it.
struct Texture::File {
    File(std::filesystem::path path, Mipmaps mipmaps) : path(std::move(path)), mipmaps(mipmaps) {}

    void Decode(const Decoders& decoders) {
        std::call_once(decoded, [&] {
            try {
                levels = Levels(decoders.ReadPicture(path), mipmaps);
            } catch (const std::runtime_error& failure) {
                error = failure.what();
                levels = {Pixels({1, 1})};
            }
        });
    }

    const std::filesystem::path path;
    const Mipmaps mipmaps;
    std::once_flag decoded;
    std::vector<Pixels> levels;
    std::string error;
};

Texture::Texture(Pixels pixels, Mipmaps mipmaps) : size(pixels.size), levels(Levels(std::move(pixels), mipmaps)) {}

Texture::Texture(std::filesystem::path path, PixelSize size, Mipmaps mipmaps)
    : size(size), file(std::make_shared<File>(std::move(path), mipmaps)) {}

Texture::~Texture() {
    if (id)
        discarded->Add(*id);
}

std::size_t Texture::Prefetch() {
    if (!file || std::exchange(prefetched, true))
        return 0;
    // The decoders outlive the thread pool, which the app stops before it lets go of its device.
    Scheduler::Current().Submit([file = file, &decoders = CurrentDevice().decoders] { file->Decode(decoders); },
                                [](const std::exception_ptr&) {});
    const std::size_t bytes = std::size_t(size.x) * size.y * sizeof(Pixel);
    // Mipmaps add a third.
    return file->mipmaps == Mipmaps::Full ? bytes * 4 / 3 : bytes;
}

TextureId Texture::Upload(const std::shared_ptr<DiscardedTextures>& whenDone) {
    const Device& device = CurrentDevice();
    if (!id) {
        if (file) {
            file->Decode(device.decoders);
            if (!file->error.empty())
                Log::Error(file->error);
            levels = std::move(file->levels);
            file.reset();
        }
        id = device.graphics.CreateTexture(levels);
        levels = {};
        discarded = whenDone;
    }
    for (const auto& [topLeft, area] : std::exchange(patches, {}))
        device.graphics.UpdateTexture(*id, topLeft, area);
    return *id;
}

} // namespace Engine
