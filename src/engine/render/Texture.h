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
    enum class Kind { Picture, Atlas };

    /// A picture gets mipmaps; an atlas can be patched.
    explicit Texture(Pixels pixels, Kind kind = Kind::Picture);
    /// Leaves the file unread until the texture is drawn.
    Texture(std::filesystem::path file, PixelSize size) : size(size), file(std::move(file)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize Size() const { return size; }
    void Patch(PixelSize topLeft, Pixels area) { patches.emplace_back(topLeft, std::move(area)); }

    /// Brings the device's copy up to date. Main thread only.
    TextureId Upload(const std::shared_ptr<DiscardedTextures>& whenDone);

private:
    PixelSize size;
    Kind kind = Kind::Picture;
    std::filesystem::path file;
    Pixels pixels;
    std::vector<std::pair<PixelSize, Pixels>> patches;
    std::optional<TextureId> id;
    std::shared_ptr<DiscardedTextures> discarded;
};

} // namespace Engine
