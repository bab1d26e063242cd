#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/di/Hooks.h"
#include "template/Prelude.h"

// Tools of the creative build, in which promotional videos are recorded. The game binds none of them.
namespace Kandrel {

/// Marks what a creative build hides.
struct CreativeAttribute : Attribute {
    explicit CreativeAttribute(bool hideOnCreative = true) : HideOnCreative(hideOnCreative) {}

    bool HideOnCreative;
};

/// Flips `IsShowUI` on a triple click or a touch of three fingers; listeners do the hiding.
class CreativeService final : public ITickable {
public:
    bool EnableTripleTap = true;
    Event<> OnTripleTap;

    void Tick() override;
    void DisableTripleTap() { EnableTripleTap = false; }
    bool IsShowUI() const { return isShowUI; }

private:
    void Toggle();

    bool isShowUI = true;
    int touchCount = 0;
    /// Seconds left in the present burst of clicks.
    float counter = 0;

    DESCRIBE(CreativeService, (ITickable))
};

/// Hides or shows the scene's canvas when a burst of three or more clicks ends.
class NewCreativeService final : public Owner, public IInitializable {
public:
    bool EnableTripleTap = true;

    void Initialize() override { WatchClicks(); }
    void DisableTripleTapAction() { EnableTripleTap = false; }

private:
    Task<> WatchClicks();

    DESCRIBE(NewCreativeService, (IInitializable))
};

} // namespace Kandrel
