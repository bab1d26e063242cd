#pragma once

#include <typeindex>

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace Quillaro {

// The flow of a level.

/// The only way to change the game's state: `Fire(ChangeGameStateSignal{typeid(DressUpState)})`.
struct ChangeGameStateSignal {
    std::type_index Type;
};
struct StartGameSignal {};
struct DoneCutTimelineSignal {};
struct StartChatPreDressUp {};
struct ChatPreDressUpDone {};
/// The face cream is done: colours may follow, and the story may start.
struct CanStartGameSignal {};
struct StartTimeLineSignal {};
/// The player has tapped what the story was waiting for.
struct PlayEndSignal {};
/// The boy is dressed.
struct InitBoyDataSignal {};
struct EndSceneSignal {};

// The diary.

struct SaveDiarySignal {};
struct DoneWriteDiaryStory {};
struct UpdateDataDiaryStory {
    /// -1 for the previous spread, 1 for the next.
    int AddNumber = 0;
};
/// Answers every `UpdateDataDiaryStory`.
struct InitDiaryStoryComplete {};

// The pointer.

struct OnMouseDownSignal {
    Vector3 WorldPosition{};
};
/// A press while an item is in the hand.
struct OnMouseSignal {
    Vector3 WorldPosition{};
};
struct OnMouseUpSignal {
    Vector3 WorldPosition{};
};
struct PlayerSwipeOrientSignal {
    Quillaro::SwipeOrient SwipeOrient{};
};

// Dressing.

/// False while an item or a tool is in use.
struct ConfigButtonStatus {
    bool IsActive = false;
};
struct DoneAnAction {
    /// One of `ActionName`.
    std::string Action;
};
/// The hand holds an item or a tool, whose zone should open.
struct TakeItemOnSignal {
    /// The name of the `ItemType`.
    std::string ItemType;
};
struct TurnOffColliderSignal {};
struct DragSucceedSignal {
    std::string ItemName;
};
struct EndDragSignal {};
struct DressUpSignal {
    Quillaro::ItemType ItemType{};
    std::string ItemName;
    Ref<SceneObject> ItemObj;
};
struct TakeItemOffSignal {
    std::string ItemName;
};
struct BuyItemComplete {
    std::string ItemName;
};

// Make-up.

/// The points between which a tool wipes, in the world.
using WipePath = std::vector<Vector3>;

struct StartMakeUpSignal {
    bool IsAcne = false;
};
/// The cream was dropped on the face.
struct MakeUpMinorStepCompleteSignal {
    WipePath Path;
};
/// The cleaner was dropped on the face.
struct ResetMakeUpSignal {
    WipePath Path;
};
/// The cleaner has finished.
struct ResetItemMakeUp {};
struct MakeUpSignal {
    bool IsHandleItem = false;
};
/// A swatch was tapped.
struct BrushAnimSignal {
    /// The colour's id.
    std::string Value;
    Vector3 Position{};
};
/// A lipstick was opened, so the others close.
struct ResetLipstick {};
/// A brush or lipstick was dropped on its zone.
struct MakeUpItemMoveSignal {
    Quillaro::ItemType ItemType{};
    WipePath Path;
};
/// A colour has been applied.
struct MakeUpItem {
    Quillaro::ItemType ItemType{};
    std::string ItemValue;
};

} // namespace Quillaro
