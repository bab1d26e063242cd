/*
 * Provides a finger tracker and a panel for changing levels while recording. `TestCode` takes half
 * the screen's size on waking, turns touches into a position in `Follow`, and in `LateUpdate`
 * writes out the position left by that frame's update. `CreativeController` starts hidden, and its
 * buttons change the shared level data and the visibility of its panel and listed groups.
 */
#include "game/debug/DebugAids.h"

#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"

namespace Quillaro {
namespace {

constexpr Vector2 readoutCorner{20, 20};
constexpr float readoutFontShare = 25;
constexpr float readoutHeightShare = 0.25f;
constexpr float twoFingerScale = 0.75f;

} // namespace

void TestCode::Awake() {
    width = ScreenSize().x * 0.5f;
    height = ScreenSize().y * 0.5f;
    position = {};
}

void TestCode::Follow(std::span<const Touch> touches) {
    if (touches.empty())
        return;
    const Touch& first = touches[0];
    if (first.phase == TouchPhase::Moved) {
        // On a screen of 1080 by 1920, a finger at (270, 1440) gives (0.5, 0.5). The x is negated,
        // so it grows towards the left.
        position = {-(first.position.x - width) / width, (first.position.y - height) / height, 0};
        Object().SetPosition(position);
    }
    if (touches.size() == 2) {
        if (touches[1].phase == TouchPhase::Began)
            Object().localScale = Vector3(twoFingerScale);
        else if (touches[1].phase == TouchPhase::Ended)
            Object().localScale = Vector3(1);
    }
}

std::string TestCode::Readout() const {
    return fmt::format("x = {:.2f}, y = {:.2f}", position.x, position.y);
}

void TestCode::LateUpdate() {
    if (!label)
        return;
    // In screen pixels from the top left corner, whatever the canvas's own units.
    const float perUnit = Canvas::RootOf(label->Object()).ScaleFactor();
    auto& rect = RectTransform::Of(label->Object());
    rect.anchor = Anchor::TopLeft;
    rect.pivot = {0, 1};
    rect.size = Vector2(width, height * readoutHeightShare) / perUnit;
    rect.SetOffset(Vector2(readoutCorner.x, -readoutCorner.y) / perUnit);
    // Rounded down in pixels before the division: a width of 1080 gives 43.2, so 43 pixels.
    label->fontSize = std::floor(ScreenSize().x / readoutFontShare) / perUnit;
    label->text = Readout();
}

void CreativeController::Awake() {
    Object().SetActive(false);
    // Buttons that are not assigned are skipped, so a panel may carry just some of them.
    const auto connect = [this](const Ref<Button>& button, void (CreativeController::*action)()) {
        if (button)
            button->OnClick.Subscribe(*this, action);
    };
    connect(btnStatus, &CreativeController::ConfigCreative);
    connect(btnClose, &CreativeController::ConfigCreative);
    connect(btnUp, &CreativeController::OnUp);
    connect(btnDown, &CreativeController::OnDown);
    connect(btnUi, &CreativeController::ConfigObjects);
}

void CreativeController::ConfigCreative() {
    if (objSetting)
        objSetting->SetActive(!objSetting->IsActiveInHierarchy());
}

void CreativeController::MoveLevel(int by) {
    levelDataController->GetCurrentLevelData().Level += by;
    if (txtLevel)
        txtLevel->text = std::to_string(levelDataController->CurrentLevel());
}

void CreativeController::ConfigObjects() {
    // Flips between 1 and 0, and the result serves directly as the alpha. The groups' objects stay
    // active.
    isActive = std::abs(isActive - 1);
    for (const Ref<CanvasGroup>& group : listObj)
        if (group)
            group->alpha = static_cast<float>(isActive);
}

} // namespace Quillaro
