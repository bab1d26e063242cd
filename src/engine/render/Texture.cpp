#include "engine/render/Texture.h"

#include <utility>

#include "engine/core/Log.h"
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

Texture::Texture(Pixels pixels, Kind kind) : size(pixels.size), kind(kind), pixels(std::move(pixels)) {}

Texture::~Texture() {
    if (id)
        discarded->Add(*id);
}

TextureId Texture::Upload(const std::shared_ptr<DiscardedTextures>& whenDone) {
    const Device& device = CurrentDevice();
    if (!id) {
        try {
            if (!file.empty())
                pixels = device.decoders.ReadPicture(file);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
            pixels = Pixels({1, 1});
        }
        id = device.graphics.CreateTexture(std::exchange(pixels, {}), kind == Kind::Picture);
        discarded = whenDone;
    }
    for (const auto& [topLeft, area] : std::exchange(patches, {}))
        device.graphics.UpdateTexture(*id, topLeft, area);
    return *id;
}

} // namespace Engine
