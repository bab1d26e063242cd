#pragma once

#include "engine/di/Container.h"
#include "foundation/assets/IGameAssets.h"
#include "game/data/GameData.h"

namespace Quillaro {

/// Shows the hint hand, of which there is at most one. `multi` is its scale.
class TutorialManager final : public Owner {
public:
    TutorialManager(IGameAssets& assets, Container& container, GameData& gameData, SignalBus& signalBus)
        : assets(assets), container(container), gameData(gameData), signalBus(signalBus) {}

    /// A hand that slides from `start` to `end`, again and again.
    void Spawn(Vector3 position, Vector3 start, Vector3 end, float multi);
    /// A hand that pulses at a point, or on an object, with which it then goes.
    void SpawnAndScale(Vector3 position, float multi);
    void SpawnAndScale(Ref<SceneObject> target, float multi);
    void Animation(float multi);
    void AnimationMove(Vector3 start, Vector3 end, float multi);
    /// Also cancels a hand that is still loading.
    void Destroy();
    bool IsSpawn() const { return static_cast<bool>(hand); }

    /// Ends the hint on an item, which makes the hint to swipe due.
    void CheckSpawnHandTut();
    /// Ends the hint to swipe.
    void CheckSwipeTut();

private:
    void Replace(std::function<void()> place);
    Task<> Load(Scope& hint, std::function<void()> place);

    IGameAssets& assets;
    Container& container;
    GameData& gameData;
    SignalBus& signalBus;
    Ref<SceneObject> hand;
    Scope hint;
};

} // namespace Quillaro
