/*
 * Detects triple clicks in two ways. `CreativeService` counts on each tick, reacts at the third
 * click and tells its listeners, while `NewCreativeService` runs a loop that waits for the burst
 * to end and then toggles the root canvas itself.
 */
#include "template/creative/CreativeServices.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "screenflow/manager/RootUICanvas.h"

namespace Kandrel {
namespace {

constexpr int triple = 3;
/// The longest pause within a burst of clicks, in seconds.
constexpr float touchTime = 0.25f;

bool IsClickBeginning() {
    return Input::Current().GetMouseButtonDown(0);
}

void ToggleRootCanvas() {
    const auto roots = World::Current().FindAll<RootUICanvas>();
    if (roots.empty())
        return;
    if (const auto canvases = roots.front()->Object().GetAllInChildren<Canvas>(); !canvases.empty())
        canvases.front()->SetEnabled(!canvases.front()->IsEnabled());
}

} // namespace

void CreativeService::Tick() {
    if (!EnableTripleTap)
        return;
    const Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began && input.TouchCount() == triple)
            Toggle();
    }

    // The timeout is handled before the new click, so a click after a long pause starts again at
    // 1. Each click renews the 0.25 seconds: clicks at 0, 0.2 and 0.4 still make one burst.
    if (counter > 0)
        counter -= Time::DeltaTime();
    else
        touchCount = 0;
    if (IsClickBeginning()) {
        counter = touchTime;
        // Tested for equality, so a fourth click in the same burst does not toggle again.
        if (++touchCount == triple)
            Toggle();
    }
}

void CreativeService::Toggle() {
    isShowUI = !isShowUI;
    OnTripleTap.Fire();
    // Comes after the listeners, so the event system ends up enabled even if one of them turned it
    // off.
    if (const auto eventSystem = EventSystem::Current())
        eventSystem->SetEnabled(true);
}

Task<> NewCreativeService::WatchClicks() {
    int presses = 0;
    double lastPress = 0;
    for (;;) {
        co_await NextFrame();
        // Once the pause is long enough, `std::exchange` clears the count whether or not it
        // reached three, so two clicks now and one later never add up.
        if (IsClickBeginning()) {
            ++presses;
            lastPress = Time::Now();
        } else if (Time::Now() - lastPress >= touchTime && std::exchange(presses, 0) >= triple && EnableTripleTap) {
            ToggleRootCanvas();
        }
    }
}

} // namespace Kandrel
