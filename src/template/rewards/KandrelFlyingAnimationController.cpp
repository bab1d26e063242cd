/*
 * Spawns pooled items at random points of a start rectangle, holds them briefly, then sends them
 * one by one to a fixed destination. Fly does the loading and spawning and hands the items to
 * DoFlyingItems, which returns each to the pool on landing. Views on the hidden screen are
 * filtered out when a destination is looked up.
 */
#include "template/rewards/KandrelFlyingAnimationController.h"

#include "engine/animation/Tweens.h"
#include "screenflow/manager/RootUICanvas.h"
#include "template/utilities/KandrelExtension.h"

namespace Kandrel {

namespace {

constexpr float burstSeconds = 0.25f;
constexpr float secondsBetweenItems = 0.08f;
constexpr float punchShare = 0.3f;

KandrelExtension::Bounds WorldBounds(const RectTransform& rect) {
    const Rect area = rect.LocalRect();
    // Bounds hold half sizes, and the absolute scale keeps them positive for a mirrored rectangle:
    // a width of 100 at scale -2 gives an extent of 50 * 2 = 100.
    return {rect.Object().TransformPoint({area.Center(), 0}),
            glm::abs(rect.Object().WorldScale()) * Vector3(area.Size() / 2.f, 0)};
}

} // namespace

Ref<SceneObject> KandrelFlyingAnimationController::ViewRoot() const {
    const auto canvas = screens.RootUICanvas;
    return canvas ? Ref<SceneObject>(canvas->Object()) : nullptr;
}

bool KandrelFlyingAnimationController::IsOnClosedScreen(const SceneObject& object) const {
    const Ref<SceneObject>& closed = screens.CurrentHiddenRoot;
    // If the hidden root were the canvas itself, every view found below it would count as closed,
    // so that case is excluded.
    return closed && closed != ViewRoot() && object.IsWithin(*closed);
}

Task<> KandrelFlyingAnimationController::Fly(const RectTransform& start, int minAmount, int maxAmount, float timeAnim,
                                             Vector3 destination, std::string itemTemplateName) {
    const KandrelExtension::Bounds burst = WorldBounds(start);
    const Ref<SceneObject> overlay = screens.CurrentOverlayRoot;
    const int count = Random::Current().Range(minAmount, maxAmount);
    const auto original = co_await assets.LoadAssetAsync<ObjectTemplate>(
        itemTemplateName.empty() ? DefaultItemTemplateName : itemTemplateName);
    if (!overlay)
        co_return;

    std::vector<Ref<SceneObject>> items;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> item = items.emplace_back(pools.Spawn(original, overlay));
        item->localScale = Vector3(1);
        item->SetPosition(KandrelExtension::RandomPointInBounds(burst));
        Tweens::Punch(*this, item, punchShare * item->Position(), 0.5f, 2, 0.5f);
    }

    co_await Delay(burstSeconds);
    // Not awaited, so the departures run alongside the wait below. That wait covers the first
    // item's 0.08 second delay plus its flight, however many items follow.
    DoFlyingItems(std::move(items), secondsBetweenItems, destination, timeAnim);
    co_await Delay(timeAnim + secondsBetweenItems);
}

Task<> KandrelFlyingAnimationController::DoFlyingItems(std::vector<Ref<SceneObject>> listItem, float flyingTime,
                                                       Vector3 endUiPos, float timeAnim) {
    for (const Ref<SceneObject>& item : listItem) {
        co_await Delay(flyingTime);
        // An item that is gone by its turn is skipped, though its delay has already passed.
        if (!item)
            continue;
        // The punch begun in Fly may still be running, so it ends before the move takes over.
        Tweens::KillAll(*item);
        Tweens::Move(*this, item, endUiPos, timeAnim).SetEase(Ease::InBack).OnComplete([this, item] {
            pools.Recycle(item);
        });
    }
}

} // namespace Kandrel
