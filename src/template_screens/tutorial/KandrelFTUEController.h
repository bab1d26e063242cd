#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "screenflow/manager/IScreenManager.h"
#include "template/tables/KandrelBlueprints.h"

namespace Kandrel {

/// What the tutorial adds to the highlighted button: a canvas of its own that draws it, and lets it be pressed, above
/// the overlay. It takes away what it added when it goes.
class KandrelFTUEControlElement final : public Component {
public:
    static constexpr std::string_view CanvasSortingLayerName = "UI";

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<Canvas> canvas;
    /// What a canvas that the button had of its own was set to.
    std::optional<std::pair<bool, int>> formerSorting;

    DESCRIBE(KandrelFTUEControlElement, (Component))
};

/// The tutorial's overlay: it dims the screen around one button of the screen on top and points a hand at it. It lives
/// with the app and moves into each scene's overlay root once the scene has loaded.
class KandrelFTUEController final : public Component {
public:
    using ObjectSet = std::vector<Ref<SceneObject>>;

    void Init(IScreenManager& screenManager, SignalBus& signalBus, KandrelFTUEBlueprint& table);

    bool ThereIsFTUEActive() const { return !currentActiveStepId.empty(); }
    /// Shows `objects` and starts to look for the step's button.
    void DoActiveFTUE(const std::string& stepId, const ObjectSet& objects);
    /// Only for the active step: clears its highlight.
    void DoDeactiveFTUE(const std::string& stepId);

    /// The highlighted button; empty when there is none.
    Ref<SceneObject> HighlightedButton() const { return highLightButtonTransform; }

    Ref<Button> btnCompleteStep;
    /// The hand's own object, with a canvas and a rectangle.
    Ref<SceneObject> hand;
    /// The hand's pivot, which turns it to its side, and the picture that points.
    Ref<RectTransform> rotateHand;
    Ref<RectTransform> iconHand;

protected:
    void OnInjected() override;

private:
    Task<> SetHighlightButton(Scope& scope, std::string stepId, KandrelFTUERecord row);
    Ref<Button> FindButton(const std::string& name) const;
    void ConfigHandPosition(SceneObject& button, const KandrelFTUERecord& row);
    void ForgetHighlight();
    void Park();

    Injected<IScreenManager> screenManager;
    Injected<SignalBus> signalBus;
    Injected<KandrelFTUEBlueprint> table;
    /// The scene of the app, where the overlay waits while scenes change.
    Ref<Scene> originPath;
    /// The click subscriptions of the current highlight.
    Scope disposables;
    /// The search for the current step's button.
    Scope search;
    Ref<SceneObject> highLightButtonTransform;
    std::string currentActiveStepId;

    DESCRIBE(KandrelFTUEController, (Component), btnCompleteStep, hand, rotateHand, iconHand, screenManager, signalBus,
             table)
};

} // namespace Kandrel
