#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "screenflow/manager/IScreenManager.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Marks where flying rewards land.
class KandrelFlyingAnimationView : public Component {
public:
    Ref<SceneObject> TargetFlyingAnimation() const {
        return targetFlyingAnimation ? targetFlyingAnimation : Ref<SceneObject>(Object());
    }

    /// The component's own object when unset.
    Ref<SceneObject> targetFlyingAnimation;

    DESCRIBE(KandrelFlyingAnimationView, (Component), targetFlyingAnimation)
};

/// Bursts a handful of items out of a rectangle and flies them, one after another, to a counter.
class KandrelFlyingAnimationController final : public Owner {
public:
    static constexpr const char* DefaultItemTemplateName = "KandrelFlyingAnimationItem";

    KandrelFlyingAnimationController(IScreenManager& screens, IGameAssets& assets, ObjectPoolManager& pools)
        : screens(screens), assets(assets), pools(pools) {}

    /// The views that are on screen, in hierarchy order.
    template <std::derived_from<KandrelFlyingAnimationView> TView>
    std::vector<Ref<TView>> FindViews() const {
        const Ref<SceneObject> root = ViewRoot();
        auto views = root ? root->GetAllInChildren<TView>() : std::vector<Ref<TView>>();
        std::erase_if(views, [this](const Ref<TView>& view) { return IsOnClosedScreen(view->Object()); });
        return views;
    }

    /// Flies from `minAmount` up to but not including `maxAmount` items to `target`, or else to the first `TView`,
    /// each for `timeAnim` seconds. Ends when the first has landed; at once when there is nowhere to fly from or to.
    template <std::derived_from<KandrelFlyingAnimationView> TView>
    Task<> PlayAnimation(Ref<RectTransform> startPointRect, int minAmount = 6, int maxAmount = 10, float timeAnim = 1,
                         Ref<SceneObject> target = {}, std::string itemTemplateName = {}) {
        if (const auto views = FindViews<TView>(); !target && !views.empty())
            target = views.front()->TargetFlyingAnimation();
        if (!target || !startPointRect)
            return {};
        return Fly(*startPointRect, minAmount, maxAmount, timeAnim, target->Position(), std::move(itemTemplateName));
    }

    /// Sends off one pooled item every `flyingTime` seconds and recycles each as it lands. Ends when the last has left.
    Task<> DoFlyingItems(std::vector<Ref<SceneObject>> listItem, float flyingTime, Vector3 endUiPos, float timeAnim);

private:
    Ref<SceneObject> ViewRoot() const;
    /// Closed screens stay active, out of sight.
    bool IsOnClosedScreen(const SceneObject& object) const;
    /// `start` is read before the first wait: its screen may close while the items load.
    Task<> Fly(const RectTransform& start, int minAmount, int maxAmount, float timeAnim, Vector3 destination,
               std::string itemTemplateName);

    IScreenManager& screens;
    IGameAssets& assets;
    ObjectPoolManager& pools;
};

} // namespace Kandrel
