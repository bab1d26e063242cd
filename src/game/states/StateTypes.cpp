#include "game/states/StateTypes.h"

#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"
// The dependencies that the states' headers only name: their constructors are read here.
#include "styling/hand/HandController.h"
#include "styling/input/PlayerInputSystem.h"

namespace Quillaro {

void RegisterStateTypes(TypeRegistry& types) {
    types.Add<FirstTimeOpenGameState, CutDollState, GameHomeState, FirstDressUpBoyState, DressUpBoyState,
              DressUpBoyStateDone, PreDressUpDollState, DressUpState, MakeUpState, GamePlayState, WinGameState,
              EndGameState>();
}

} // namespace Quillaro
