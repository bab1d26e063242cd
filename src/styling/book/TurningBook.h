#pragma once

#include "engine/di/Container.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "game/GameSignals.h"
#include "game/data/GameData.h"
#include "game/services/QuillaroSoundService.h"
#include "game/services/TutorialManager.h"
#include "styling/input/PlayerInput.h"
#include "styling/input/PlayerInputSystem.h"

namespace Quillaro {

/// The root of the pooled leaves "Page_1" (left) and "Page_2" (right).
class PageController final : public Component {
public:
    /// What the things riding on the leaf hang from.
    Ref<SceneObject> GetTransform() const { return parent; }

private:
    Ref<SceneObject> parent;

    DESCRIBE(PageController, (Component), parent)
};

/// What the dress-up book and the make-up book share: two pages, the turn between spreads and the hint to swipe.
/// Input is off during a turn, and comes back however the turn ends.
class TurningBook : public Component {
public:
    enum class Side { Left, Right };

    void DestroyAllObj();

protected:
    /// One thing to lay on a page.
    struct Placement {
        std::string address;
        /// Puts the new object in its place under `holder`.
        std::function<void(SceneObject& object, SceneObject& holder)> place;
    };

    /// What lies on that page of the spread now shown.
    virtual std::vector<Placement> PageContents(Side side) = 0;
    virtual void OnTurnEnded() {}

    void OnInjected() override;
    void OnDestroy() override;

    /// The spread that a swipe leads to from `index`, wrapping round at both ends.
    static int NextSpread(int index, int maxIndex, SwipeOrient orient);
    /// Fills both pages with the spread now shown.
    Task<> LayOutSpread();
    /// Turns to the spread that the subclass has just chosen.
    Task<> FlipBook(SwipeOrient orient);
    void ShowSwipeHint(float handScale);

    SceneObject& PageOf(Side side) const { return side == Side::Left ? *pageLeft : *pageRight; }
    std::vector<Ref<SceneObject>>& ListOf(Side side) const;

    Injected<SignalBus> signalBus;
    Injected<IGameAssets> gameAssets;
    Injected<GameData> gameData;
    Injected<GameLevelData> gameLevelData;
    Injected<TutorialManager> tutorialManager;

private:
    /// A thing that fails is logged and left out.
    Task<> Fill(Scope& spread, Side side, Ref<SceneObject> holder);
    Task<> Turn(Side lifted, Side landing);
    Task<> SpawnLeaf(Side side);
    void RecycleLeaf();
    void SetTurning(bool turning);

    Ref<SceneObject> pageLeft;
    Ref<SceneObject> pageRight;
    Ref<SceneObject> objHint;
    /// Where the hint hand slides.
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Injected<Container> container;
    Injected<ObjectPoolManager> objectPoolManager;
    Injected<IPlayerInputSystem> playerInputSystem;
    Injected<PlayerInput> playerInput;
    Injected<QuillaroSoundService> soundService;

    /// Ends the loads for a spread that is turned away before they finish.
    Scope shownSpread;
    Ref<PageController> leaf;
    bool isTurning = false;

    DESCRIBE(TurningBook, (Component), pageLeft, pageRight, objHint, start, end, signalBus, gameAssets, gameData,
             gameLevelData, tutorialManager, container, objectPoolManager, playerInputSystem, playerInput, soundService)
};

} // namespace Quillaro
