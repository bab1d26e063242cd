#pragma once

#include "playtest/Player.h"

namespace Quillaro::Playtest {

/// Gets in the player's way with bursts of random gestures, a share of them in each phase of each level. The one thing
/// it keeps off is the button that ends a phase, for as long as the player has duties there.
class Monkey {
public:
    Monkey(Table& table, const Player& player, const Options& options)
        : table(table), player(player), options(options) {}

    /// Perhaps makes a burst, with `levelsDone` of the run's levels passed.
    void Meddle(int levelsDone);
    /// Whether gestures are still due in this phase.
    bool IsOwed(int levelsDone) const { return gestures < Due(levelsDone); }

private:
    int Due(int levelsDone) const;
    void Gesture();
    Vector2 Aim(bool isAimed);
    /// False, and nothing happens, where the monkey must keep off.
    bool Press(Vector2 point);
    void Tap(Vector2 point);

    Table& table;
    const Player& player;
    const Options& options;
    int gestures = 0;
    bool isLastLevelDone = false;
};

} // namespace Quillaro::Playtest
