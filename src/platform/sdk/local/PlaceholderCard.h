#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILabel.h"
#include "platform/Prelude.h"

namespace Platform {

/// The root of what a stand-in puts on the screen in place of an ad or a form. Templates are in Assets/Ui/Placeholders.
class PlaceholderCard final : public Component {
public:
    /// A copy of the template, named after it, at the top of the persistent scene.
    static Ref<PlaceholderCard> Open(std::string_view address);
    /// Whether a full-screen card is open.
    static bool IsScreenTaken();

    void Close() { Object().DestroyImmediate(); }
    /// Shows the seconds left until the reward; at zero, that it is earned.
    void ShowCountdown(int secondsLeft);

    /// Keeps all input from the game while it is open.
    bool fullScreen = false;
    /// For a card that rewards.
    int rewardSeconds = 0;
    /// For a view: canvas units to one point of its size.
    float unitsPerPoint = 1;

    Ref<RectTransform> body;
    Ref<Image> background;
    /// What a player would tap to follow the ad, or to agree to a form.
    Ref<Button> action;
    Ref<Button> close;

private:
    void Awake() override;

    Ref<UILabel> countdown;
    Ref<SceneObject> whileWaiting;
    Ref<SceneObject> onceEarned;

    DESCRIBE(PlaceholderCard, (Component), fullScreen, rewardSeconds, unitsPerPoint, body, background, action, close,
             countdown, whileWaiting, onceEarned)
};

} // namespace Platform
