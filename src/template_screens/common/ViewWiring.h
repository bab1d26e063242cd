#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/assets/IGameAssets.h"
#include "template/Prelude.h"

namespace Kandrel {

/// For a button that a view may leave out.
template <class Listener, class Handler>
void OnClickIfPresent(const Ref<Button>& button, Listener& listener, Handler handler) {
    if (button)
        button->OnClick.Subscribe(listener, std::move(handler));
}

/// An action that hands a cell's model to one of the model's own handlers, if that is set.
template <class Model, class Handler>
std::function<void()> CallHandler(std::shared_ptr<Model> model, Handler Model::* handler) {
    return [model = std::move(model), handler] {
        if (const Handler& call = (*model).*handler)
            call(model);
    };
}

/// Loads the sprite into the image, which shows nothing until then, or at all if the load fails.
inline Task<> ShowPicture(const Owner&, Ref<Image> image, AssetHandle<Sprite> load) {
    // Without a sprite it would be drawn as a plain rectangle.
    image->SetEnabled(false);
    image->sprite = nullptr;
    const std::shared_ptr<Sprite> sprite = co_await load;
    image->sprite = sprite;
    image->SetEnabled(sprite != nullptr);
}

} // namespace Kandrel
