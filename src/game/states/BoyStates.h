#pragma once

#include "game/data/UserData.h"
#include "game/states/GameState.h"

namespace Quillaro {

/// The level's boy was pressed: the choice of a boy, unless that has been made.
class FirstDressUpBoyState final : public GameState {
public:
    explicit FirstDressUpBoyState(const UserData& userData) : userData(userData) {}

private:
    Task<> Run(Scope& visit) override;

    const UserData& userData;

    DESCRIBE(FirstDressUpBoyState, (GameState))
};

/// The boy is dressed while the level waits out of sight.
class DressUpBoyState final : public BookState {
    Task<> Run(Scope& visit) override;
    void OnExit() override;

    DESCRIBE(DressUpBoyState, (BookState))
};

/// The rest of the story, with the boy in it.
class DressUpBoyStateDone final : public GameState {
    Task<> Run(Scope& visit) override;

    DESCRIBE(DressUpBoyStateDone, (GameState))
};

} // namespace Quillaro
