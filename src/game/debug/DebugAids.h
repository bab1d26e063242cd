#pragma once

#include <span>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UILabel.h"
#include "game/Prelude.h"
#include "styling/input/PlayerInputSystem.h"
#include "template/controllers/KandrelLevelDataController.h"

// Aids for the makers, which act only where a scene or template carries them. Nothing in the game does.
namespace Quillaro {

/// Follows the first finger with its object, across the screen from +1 at the left edge to -1 at the right and from
/// -1 at the bottom to +1 at the top, and shows where that is. A second finger shrinks the object while it is down.
class TestCode final : public Component {
public:
    /// What this frame's touches do.
    void Follow(std::span<const Touch> touches);
    /// "x = 0.25, y = -1.00".
    std::string Readout() const;

    Vector3 position{};
    /// Half the screen's, in pixels, as it was on waking.
    float width = 0;
    float height = 0;
    /// Where the readout is shown, in the top left corner of its canvas; none for nowhere.
    Ref<UILabel> label;

private:
    void Awake() override;
    void Update() override { Follow(Input::Current().Touches()); }
    void LateUpdate() override;

    DESCRIBE(TestCode, (Component), label)
};

/// The stub of a scene for trying things out.
class TestSceneInstaller final : public Component {
public:
    Ref<EventSystem> eventSystem;
    Injected<IPlayerInputSystem> playerInputSystem;

    DESCRIBE(TestSceneInstaller, (Component), eventSystem, playerInputSystem)
};

/// For recording the game: moves the current level up or down, and hides chosen parts of the interface.
class CreativeController final : public Component {
public:
    /// Shows the panel, or hides it.
    void ConfigCreative();
    void OnUp() { MoveLevel(1); }
    void OnDown() { MoveLevel(-1); }
    /// Hides the listed parts of the interface, or shows them again.
    void ConfigObjects();

    Ref<Button> btnStatus;
    Ref<Button> btnClose;
    Ref<Button> btnUp;
    Ref<Button> btnDown;
    Ref<Button> btnUi;
    Ref<UILabel> txtLevel;
    Ref<SceneObject> objSetting;
    std::vector<Ref<CanvasGroup>> listObj;
    int isActive = 1;

private:
    void Awake() override;
    void MoveLevel(int by);

    Injected<KandrelLevelDataController> levelDataController;

    DESCRIBE(CreativeController, (Component), btnStatus, btnClose, btnUp, btnDown, btnUi, txtLevel, objSetting, listObj,
             isActive, levelDataController)
};

} // namespace Quillaro
