#pragma once

#include <filesystem>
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
/// It can be made on any thread.
class Texture {
public:
    /// Mipmaps keep a picture smooth far below its size. Only a texture without them can be patched.
    enum class Mipmaps { Full, None };

    explicit Texture(Pixels pixels, Mipmaps mipmaps = Mipmaps::Full);
    /// Leaves the file unread until the texture is about to be drawn, so that a picture that is loaded but not shown
    /// costs no memory.
    Texture(std::filesystem::path file, PixelSize size, Mipmaps mipmaps = Mipmaps::Full);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize Size() const { return size; }
    void Patch(PixelSize topLeft, Pixels area) { patches.emplace_back(topLeft, std::move(area)); }

    /// Starts decoding its file on the thread pool, unless that has begun. Gives the bytes that the decoded picture
    /// will hold until it is uploaded, 0 if none. Main thread only.
    std::size_t Prefetch();
    /// Brings the device's copy up to date, decoding the file first if no worker has. Main thread only.
    TextureId Upload(const std::shared_ptr<DiscardedTextures>& whenDone);

private:
    struct File;

    PixelSize size;
    /// Shared with the worker that decodes it, which may finish after the texture is gone.
    std::shared_ptr<File> file;
    bool prefetched = false;
    /// The picture and its mipmaps, until they are uploaded.
    std::vector<Pixels> levels;
    std::vector<std::pair<PixelSize, Pixels>> patches;
    std::optional<TextureId> id;
    std::shared_ptr<DiscardedTextures> discarded;
};

} // namespace Engine
