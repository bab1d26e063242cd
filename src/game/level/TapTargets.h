#pragma once

#include "engine/di/SignalBus.h"
#include "game/characters/CharacterViews.h"
#include "styling/input/TouchInterfaces.h"

namespace Quillaro {

/// What a story waits for. It acts once, on the first press that comes while its level is waiting: any other press,
/// also on its picture in the diary, neither does anything nor uses it up.
class StoryTapTarget : public Component, public IPointerDown {
public:
    void OnPointerDown(Vector2 position) final;

protected:
    virtual void OnTapped() = 0;

    Injected<SignalBus> signalBus;

private:
    bool isClicked = false;

    DESCRIBE(StoryTapTarget, (Component), signalBus)
};

/// Plays the end of a scene.
class ItemClickDown final : public StoryTapTarget {
    void OnTapped() override;

    DESCRIBE(ItemClickDown, (StoryTapTarget))
};

/// Leads to the boy's dress-up.
class BoyCharacterClick : public StoryTapTarget {
    void OnTapped() final;

    DESCRIBE(BoyCharacterClick, (StoryTapTarget))
};

/// The greyed boy, who also shows himself dressed afterwards, provided that there is an `objActive`.
class BoyCharacterDisable final : public BoyCharacterClick {
    void OnInjected() override;
    void OnDressUpCharacterDone();

    Ref<SceneObject> objActive;
    Ref<BoyCharacterData> boyCharacterData;
    Injected<KandrelLevelDataController> levels;

    DESCRIBE(BoyCharacterDisable, (BoyCharacterClick), objActive, boyCharacterData, levels)
};

/// Swaps one object for another on every press.
class ItemPointerDown final : public Component, public IPointerDown {
public:
    void OnPointerDown(Vector2 position) override;

private:
    Ref<SceneObject> objDisable;
    Ref<SceneObject> objEnable;

    DESCRIBE(ItemPointerDown, (Component), objDisable, objEnable)
};

} // namespace Quillaro
