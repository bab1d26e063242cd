#pragma once

#include "engine/physics/Collider2D.h"
#include "game/GameSignals.h"
#include "game/data/GameTables.h"
#include "game/services/ItemService.h"
#include "game/services/TutorialManager.h"
#include "styling/dress_up/BaseItem.h"
#include "styling/dress_up/BtnItemAds.h"
#include "styling/hand/HandController.h"
#include "styling/input/PlayerInputSystem.h"

namespace Quillaro {

/// A piece of clothing. A tap sends the hand for it; it then follows the finger until it is worn or goes back to its
/// page. Copies that no book has bound, on the dolls of a story or of the diary, are only pictures.
class ItemDragController final : public BaseItem, public IMouseHandler {
public:
    /// `parentSet` holds it now, `parent` is the page that it returns to, `page` its spread.
    void BindData(SceneObject& parentSet, SceneObject& parent, Vector3 offset, int page, DollType doll, int pageIndex);

    /// Also its template's address, and its key in the item table.
    const std::string& ItemName() const { return Object().name; }
    ItemType GetItemType() const { return itemType; }
    bool IsDressUp() const { return phase == Phase::Worn; }

    void OnMouseDown() override;
    /// Takes it off the doll and puts it back on its page.
    void DragFailed();
    /// Carries it back from the hand to where it was picked.
    void CancelItem();
    /// Does that after 8 s, unless the player touches the screen again.
    void CancelMoveItem();

    // For whoever lays out a book.
    void GetValue();
    void CopyName() const { OnCopy(ItemName()); }
    void CopyOffSet() const;
    static void OnCopy(const std::string& text);
    void GetBtn();
    void SetBtnOnOff();
    void ActiveAllChild();
    void ResizeBoxCollider();

    int Page = 0;
    int PageIndex = 0;

private:
    enum class Phase { Unbound, InBook, AwaitingAd, Fetched, Held, Returning, Worn };

    void Awake() override;
    void OnDestroy() override;
    void Moved(Vector2 world, Vector2 screen) override;
    void End(Vector3) override;

    Task<> Fetch(Scope&);
    Task<> LeanCamera(Scope&);
    Task<> Return(Scope&);
    /// Gives back the shared flags, the hand and the camera.
    void Release();
    /// For a pick that cannot go on, because its page is turning or going away.
    void Abort();
    float UpdateOffset(float screenY);
    void FitInBook();
    void SetLocked(bool locked);
    std::vector<Ref<SceneObject>>& PageList() const;
    Vector3 ScaleInBook() const { return Vector3(itemOffsets->GetDataById(ItemName()).ScaleInBook); }

    void OnMouseDownSignal(const Quillaro::OnMouseDownSignal& press);
    void DragSucceed(const DragSucceedSignal& dropped);

    Ref<BtnItemAds> btnItemAds;
    Injected<ItemService> itemService;
    Injected<KandrelLevelDataController> levels;
    Injected<UserData> userData;
    Injected<HandController> hand;
    Injected<ItemOffsetBlueprint> itemOffsets;
    Injected<CameraController> camera;
    Injected<IDataConfig> dataConfig;
    Injected<KandrelAdServiceWrapper> ads;
    Injected<TutorialManager> tutorialManager;
    Injected<GameData> gameData;
    Injected<IPlayerInputSystem> playerInputSystem;

    Phase phase = Phase::Unbound;
    DollType dollType = DollType::MainCharacter;
    Ref<SceneObject> parentTransform;
    Vector3 offSet{};
    Vector3 startPos{};
    /// How far up the camera leans while it is carried, from 0 to 1.
    float itemScreenPosition = 0;
    /// It has left the circle round its start, so coming back into it puts it down.
    bool isOverStart = false;
    /// One pick, from the tap until it is worn or back.
    Scope pick;
    Scope pendingReturn;

    DESCRIBE(ItemDragController, (BaseItem), btnItemAds, itemService, levels, userData, hand, itemOffsets, camera,
             dataConfig, ads, tutorialManager, gameData, playerInputSystem)
};

} // namespace Quillaro
