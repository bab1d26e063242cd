#pragma once

#include "engine/render/TextBlock.h"
#include "foundation/Prelude.h"

namespace Brevant {

/// Shows the frame time in the screen's top left corner. It hides itself at first: activate its object to see it.
class Fps final : public Component {
private:
    void Awake() override;
    void Start() override { Object().SetActive(false); }
    void Update() override { deltaTime += (Time::DeltaTime(TimeMode::Unscaled) - deltaTime) * 0.1f; }
    void Draw(QuadBatch& batch);

    float deltaTime = 0;
    Color c{1, 0, 0};
    TextBlock label;

    DESCRIBE(Fps, (Component), c)
};

} // namespace Brevant
