/*
 * Colour swatches whose tap calls the brush. Swatch holds the shared part, and the kind passed up
 * by the subclass picks the colours that BindData reads. EyeLiner wraps the inherited tap in an ad
 * request and adds the hint. BindData has to run before a tap, because the tap sends the id stored
 * there.
 */
#pragma once

#include "game/GameSignals.h"
#include "game/data/GameData.h"
#include "game/services/QuillaroSoundService.h"
#include "game/services/TutorialManager.h"
#include "styling/input/TouchInterfaces.h"
#include "styling/make_up/IMakeUpItem.h"
#include "template/ads/KandrelAdServiceWrapper.h"

namespace Quillaro {

/// A pan of colour. A tap calls the spread's brush to it.
class Swatch : public Component, public IMakeUpItem, public IPointerDown {
public:
    void BindData(int id, std::string_view offset, SceneObject& parent) override;
    void OnPointerDown(Vector2 position) override;

protected:
    explicit Swatch(ItemType kind) : kind(kind) {}

    // Protected rather than private, as EyeLiner subscribes its hint handlers through it.
    Injected<SignalBus> signalBus;

private:
    ItemType kind;
    Ref<SpriteRenderer> sprite;
    Injected<MiscParamColorBlueprint> colors;
    Injected<QuillaroSoundService> soundService;

    DESCRIBE(Swatch, (Component), sprite, signalBus, colors, soundService)
};

class Blush final : public Swatch {
public:
    Blush() : Swatch(ItemType::Blush) {}

    DESCRIBE(Blush, (Swatch))
};

/// The first page's swatches, which also look after the hint to tap one.
class EyeLiner final : public Swatch {
public:
    EyeLiner() : Swatch(ItemType::EyeLiner) {}

    void OnPointerDown(Vector2 position) override;

private:
    void Awake() override;
    void ShowHint(const DoneAnAction& done);
    void HideHint();

    // Shared by the swatches, so the hint's flag lives here and not in one of them.
    Injected<GameLevelData> gameLevelData;
    Injected<TutorialManager> tutorialManager;
    Injected<KandrelAdServiceWrapper> ads;

    DESCRIBE(EyeLiner, (Swatch), gameLevelData, tutorialManager, ads)
};

} // namespace Quillaro
