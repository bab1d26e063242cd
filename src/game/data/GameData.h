#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace Quillaro {

/// What the phases of the main scene share. Never saved.
struct GameData {
    void SetMusicStatus(Quillaro::MusicStatus status) { MusicStatus = status; }
    static void DestroyAnObject(const Ref<SceneObject>& object) {
        if (object)
            object->Destroy();
    }

    /// True while an initialised level object exists.
    bool IsLevelSpawnComplete = false;
    /// Where the doll stands in the level, from the level's origin, as "x|y|z".
    std::string MainCharacterPosition;
    Ref<SceneObject> GirlDollObj;
    Ref<SceneObject> BoyDollObj;
    Ref<SceneObject> OtherDollObj;
    Ref<SceneObject> MapDataSaved;
    Ref<SceneObject> DiaryStory;
    Quillaro::DollType DollType = Quillaro::DollType::MainCharacter;
    bool IsFaceCreamComplete = false;
    /// A book item is being picked or carried.
    bool IsClickItem = false;
    /// The hint on a book item is showing.
    bool IsSpawnHandTut = false;
    /// The hint to swipe is due or showing.
    bool IsHandSwipeTut = false;
    Quillaro::MusicStatus MusicStatus = Quillaro::MusicStatus::None;
};

struct ItemModel {
    std::string ItemName;
    Quillaro::ItemType ItemType{};
};

/// What the books, items and tools of a level share. Never saved, and never reset as a whole.
struct GameLevelData {
    int TotalScene = 0;
    int CurrentScene = 1;
    /// Something is carried or stroked in the press now down, so its release is no swipe.
    bool IsDragItem = false;
    /// The spread that the dress-up book shows, from 1.
    int BookDressUpIndex = 1;
    /// The objects on the open book's pages.
    std::vector<Ref<SceneObject>> ListLeft;
    std::vector<Ref<SceneObject>> ListRight;
    /// The names of the items worn.
    std::vector<std::string> ListItemDress;
    int CurrentLipstickId = 0;
    bool CanClickLipstick = true;
    /// An item is held or a page is turning: touches go to the items, and no new one can be picked.
    bool IsTouchEnable = false;
    /// The item in the hand.
    std::optional<Quillaro::ItemModel> ItemModel;
    bool IsShowTutorialMakeUp = false;
};

/// A place on a doll, and what is worn or applied there.
struct DressUpComponent {
    Ref<SceneObject> obj;
    ItemType itemType{};

    DESCRIBE(DressUpComponent, (), obj, itemType)
};

} // namespace Quillaro
