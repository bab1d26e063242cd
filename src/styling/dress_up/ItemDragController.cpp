/*
 * Takes a piece of clothing from its page to the doll or back again. The phase decides which
 * events count: a tap leads from InBook through AwaitingAd and Fetched to Held, and from there the
 * item becomes Worn or goes through Returning to InBook. Two shared flags keep picks apart:
 * IsClickItem from the tap on, and IsTouchEnable from the moment the hand has arrived. Whichever
 * way a pick ends, both the scopes and IsClickItem must be given back, or no other item could be
 * picked.
 */
#include "styling/dress_up/ItemDragController.h"

#include "engine/animation/Tweens.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/SpriteCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/GameConstants.h"

namespace Quillaro {
namespace {

constexpr int carriedSortingOrder = 500;
constexpr float putDownRadius = 2;
constexpr double secondsUntilReturn = 8;
constexpr Vector3 outOfSight{100, 100, 0};

/// The share of the way to a moving goal that is covered in this frame.
float Approach(float speed) {
    // At speed 20 a frame of 0.02 s covers 0.4 of the way. The clamp keeps a frame longer than
    // 0.05 s from overshooting the goal.
    return std::clamp(Time::DeltaTime() * speed, 0.f, 1.f);
}

} // namespace

void ItemDragController::Awake() {
    GetValue();
    Object().Get<BoxCollider2D>().SetEnabled(true);
}

void ItemDragController::OnDestroy() {
    Abort();
}

void ItemDragController::BindData(SceneObject& parentSet, SceneObject& parent, Vector3 offset, int page, DollType doll,
                                  int pageIndex) {
    parentTransform = parent;
    Object().SetParent(parentSet);
    Object().localRotation = {};
    offSet = offset;
    dollType = doll;
    Page = page;
    PageIndex = pageIndex;
    FitInBook();
    if (std::ranges::count(userData->ItemAds, ItemName()) > 0) {
        SetLocked(true);
        // Cancels the scale that the badge inherits from the item: at 0.5 in the book the badge
        // gets 2, and so keeps its own size.
        btnItemAds->Object().localScale = 1.f / ScaleInBook();
    }
    // Binding again renews the place and the page, but must not subscribe a second time, or each
    // signal would be handled twice.
    if (std::exchange(phase, Phase::InBook) != Phase::Unbound)
        return;

    signalBus->Subscribe<Quillaro::OnMouseDownSignal>(*this, &ItemDragController::OnMouseDownSignal);
    signalBus->Subscribe<DragSucceedSignal>(*this, &ItemDragController::DragSucceed);
    signalBus->Subscribe<PlayerSwipeOrientSignal>(*this, &ItemDragController::Abort);
    signalBus->Subscribe<TakeItemOffSignal>(*this, [this](const TakeItemOffSignal& replaced) {
        if (replaced.ItemName == ItemName() && IsDressUp())
            DragFailed();
    });
    signalBus->Subscribe<BuyItemComplete>(*this, [this](const BuyItemComplete& bought) {
        if (bought.ItemName == ItemName())
            SetLocked(false);
    });
    signalBus->Subscribe<DoneAnAction>(*this, [this](const DoneAnAction& done) {
        if (done.Action != ActionName::SpawnMakeUpBook)
            return;
        // Which of the two is on depends on whether the item is in the book or worn, so both are
        // switched off.
        Object().Get<BoxCollider2D>().SetEnabled(false);
        Object().Get<SpriteCollider2D>().SetEnabled(false);
    });
}

void ItemDragController::FitInBook() {
    // In the book every layer of its picture is on the page, and a press on any of them picks it.
    Object().Get<BoxCollider2D>().FitSprite(/*withLayers=*/true);
    Object().Get<SpriteCollider2D>().SetEnabled(false);
}

void ItemDragController::SetLocked(bool locked) {
    // With its box off, a locked item gives way to the badge, which takes the press for the ad.
    Object().Get<BoxCollider2D>().SetEnabled(!locked);
    btnItemAds->Object().SetActive(locked);
}

void ItemDragController::OnMouseDown() {
    // IsTouchEnable is set while another item is held or on its way back, so a tap then neither
    // starts a pick nor takes anything off.
    if (phase == Phase::Unbound || !IsDressing(*states) || gameLevelData->IsTouchEnable)
        return;
    // Its sorting group goes when it has arrived on the doll; before that there is nothing to take off.
    if (IsDressUp() && !Object().TryGet<SortingGroup>()) {
        DragFailed();
    } else if (phase == Phase::InBook && !std::exchange(gameData->IsClickItem, true)) {
        // The flag was claimed in the condition, and only once the phase was known to be InBook,
        // so a tap in another phase cannot leave it set. A second tap during the ad or the hand's
        // flight finds it taken.
        phase = Phase::AwaitingAd;
        ads->ShowInterstitialAd(pick, InterPlacement::DressUp, false, [this](bool) { Fetch(pick); });
    }
}

Task<> ItemDragController::Fetch(Scope&) {
    phase = Phase::Fetched;
    if (levels->CurrentLevel() <= GameConfig::LastHintLevel) {
        tutorialManager->CheckSwipeTut();
        tutorialManager->CheckSpawnHandTut();
    }
    // Draws it above the rest while it is carried. The group is also the mark by which OnMouseDown
    // knows that a worn item has not yet arrived.
    Object().GetOrAdd<SortingGroup>().sortingOrder = carriedSortingOrder;
    // A world position: the goal of the flight back and the centre of the put-down circle.
    startPos = Object().Position();
    isOverStart = false;
    // Started here and awaited below, so that the camera leans while the hand is flying. Until it
    // lands the phase is Fetched, and Moved ignores the finger.
    const Task<> flight = hand->MoveToElement(startPos);
    if (!dataConfig->IsLandscape)
        LeanCamera(pick);
    signalBus->Fire(ConfigButtonStatus{false});

    co_await flight;
    phase = Phase::Held;
    gameLevelData->IsTouchEnable = true;
    gameLevelData->ItemModel = ItemModel{ItemName(), itemType};
    signalBus->Fire(TakeItemOnSignal{TextOf(itemType)});
    // The finger may have been lifted before the hand came, or be down elsewhere, where its lifting does not reach the
    // item: either way the item goes back unless it is touched. A drag on it puts the return off.
    CancelMoveItem();
}

Task<> ItemDragController::LeanCamera(Scope&) {
    itemScreenPosition = 0;
    const float size = dataConfig->CameraSizeDressUpState;
    camera->SlideTo(-6, 1, Ease::InOutSine);
    // This end size is also the one from which HandController::Zoom starts on the way back in
    // portrait, so the two amounts of 1.5 belong together.
    co_await camera->ChangeCameraSizeWithAni(size, size + 1.5f, 1, Ease::InOutSine);
    camera->OnStartEnd(true, itemScreenPosition);
}

void ItemDragController::Moved(Vector2 world, Vector2 screen) {
    if (phase != Phase::Held)
        return;
    // A moving finger stops the countdown; End starts it anew.
    pendingReturn.Reset();
    const Vector3 finger(world, 0);
    const float share = Approach(20);
    Object().SetPosition(glm::mix(Object().Position(), finger, share));
    // The item has already moved, so the hand goes a further share from there: with a share of
    // 0.5, an item at 0 and the finger at 10, the item goes to 5 and the hand to 7.5.
    hand->Hand().SetPosition(glm::mix(Object().Position(), finger, share));
    if (!dataConfig->IsLandscape)
        camera->OnChangeOffset(UpdateOffset(screen.y));

    // Measured from the finger, not from the item, which lags behind. At 0.5 from the start only
    // the sound plays; at 2.5 the circle has been left; back at 1.9 the item is put down.
    const float distance = glm::distance(finger, startPos);
    if (distance > putDownRadius)
        isOverStart = true;
    else if (isOverStart)
        CancelItem();
    else if (distance > 0.2f)
        soundService->PlaySound(SoundStaticValue::TakeItemOn);
}

float ItemDragController::UpdateOffset(float screenY) {
    constexpr float animationSpeed = 0.7f;
    constexpr float animationLerpSpeed = 10;
    // From -0.5 to 0.5 on the screen, and 0 in the middle, where the lean stays as it is. At three
    // quarters of the height it is 0.25, which in a frame of 0.02 s adds 0.2 * 0.25 * 0.7 = 0.035.
    const float aboveMiddle = screenY / Vector2(ScreenSize()).y - 0.5f;
    itemScreenPosition += Approach(animationLerpSpeed) * aboveMiddle * animationSpeed;
    return itemScreenPosition = std::clamp(itemScreenPosition, 0.f, 1.f);
}

void ItemDragController::End(Vector3) {
    if (phase == Phase::Held)
        CancelMoveItem();
}

void ItemDragController::OnMouseDownSignal(const Quillaro::OnMouseDownSignal& press) {
    if (phase != Phase::Held || !IsDressing(*states))
        return;
    // A press places the item at once, without the gliding of Moved, and stops the countdown.
    pendingReturn.Reset();
    gameLevelData->IsDragItem = true;
    Object().SetPosition(press.WorldPosition);
    hand->Hand().SetPosition(press.WorldPosition);
    signalBus->Fire(OnMouseSignal{press.WorldPosition});
}

void ItemDragController::CancelMoveItem() {
    pendingReturn.Reset();
    After(pendingReturn, secondsUntilReturn, [this] { CancelItem(); });
}

void ItemDragController::CancelItem() {
    if (phase != Phase::Held)
        return;
    // Ends what is left of the fetching, such as the camera's lean, before the same scope serves
    // the way back.
    pick.Reset();
    pendingReturn.Reset();
    Return(pick);
}

Task<> ItemDragController::Return(Scope&) {
    // From here on moves, presses and drops are ignored, and a second CancelItem does nothing.
    // IsTouchEnable stays set until the item has landed.
    phase = Phase::Returning;
    gameLevelData->ItemModel.reset();
    if (!dataConfig->IsLandscape)
        camera->SlideTo(-5, 0.5f, Ease::Linear);
    co_await hand->Follow(Tweens::Move(pick, Object(), startPos, 0.5f).SetEase(Ease::Linear), Object());
    gameLevelData->IsTouchEnable = false;
    Release();
}

void ItemDragController::Abort() {
    // In these phases no pick is under way, so there is nothing to give back; a worn item stays on
    // the doll when the page turns.
    if (phase == Phase::Unbound || phase == Phase::InBook || phase == Phase::Worn)
        return;
    // A turning page keeps the touch flag for itself, and clears it when it has landed.
    if (playerInputSystem->IsActive())
        gameLevelData->IsTouchEnable = false;
    gameLevelData->ItemModel.reset();
    if (!dataConfig->IsLandscape && IsDressing(*states))
        camera->SlideTo(-5, 0.5f, Ease::Linear);
    Release();
}

// The common end of Return and Abort. They clear IsTouchEnable and ItemModel themselves, because
// Abort may have to leave the touch flag alone.
void ItemDragController::Release() {
    phase = Phase::InBook;
    pick.Reset();
    pendingReturn.Reset();
    Object().localPosition = offSet;
    if (auto* group = Object().TryGet<SortingGroup>())
        group->DestroyImmediate();
    gameData->IsClickItem = false;
    if (!dataConfig->IsLandscape)
        camera->OnStartEnd(false, 0.5f);
    // Once the dressing is over, the camera's size is the next phase's business.
    hand->ResetPositionWithAnim(!dataConfig->IsLandscape && IsDressing(*states));
    signalBus->Fire<TurnOffColliderSignal>();
    signalBus->Fire(ConfigButtonStatus{true});
}

void ItemDragController::DragSucceed(const DragSucceedSignal& dropped) {
    // The signal reaches every bound item; only the held one of that name answers.
    if (phase != Phase::Held || dropped.ItemName != ItemName())
        return;
    phase = Phase::Worn;
    pick.Reset();
    pendingReturn.Reset();
    gameLevelData->ListItemDress.push_back(ItemName());
    // Off the page's list, so that the next turn does not dispose of it with the page. DragFailed
    // enters it again.
    std::erase(PageList(), Ref<SceneObject>(Object()));
    gameLevelData->IsTouchEnable = false;
    gameData->IsClickItem = false;
    // On the doll its layers lie among those of what else she wears: a press reaches it where one of its pictures is
    // drawn above theirs.
    Object().Get<BoxCollider2D>().SetEnabled(false);
    Object().Get<SpriteCollider2D>().SetEnabled(true);
    signalBus->Fire(DressUpSignal{itemType, ItemName(), Object()});
    signalBus->Fire(ConfigButtonStatus{true});
}

void ItemDragController::DragFailed() {
    // Only an item that was worn has an entry in the item service to change.
    if (std::exchange(phase, Phase::InBook) == Phase::Worn)
        itemService->SetData(dollType, itemType, levels->CurrentLevel(), "");
    std::erase(gameLevelData->ListItemDress, ItemName());
    // Its page is gone, so there is nowhere to put it back.
    if (!parentTransform) {
        Object().Destroy();
        return;
    }

    PageList().emplace_back(Object());
    Object().SetParent(parentTransform);
    Object().Get<BoxCollider2D>().SetEnabled(true);
    FitInBook();
    // An item of spread 2 taken off while spread 2 is open shows up in its place; with spread 3
    // open it must not appear on the wrong page.
    if (Page == gameLevelData->BookDressUpIndex) {
        Object().localPosition = offSet;
        Object().localScale = ScaleInBook();
    } else {
        // The next turn disposes of it, and the book makes a new one when its spread comes round.
        Object().SetPosition(outOfSight);
    }
}

// Page 3 is a left page and page 4 a right one, as PageContents numbers them.
std::vector<Ref<SceneObject>>& ItemDragController::PageList() const {
    return PageIndex % 2 == 1 ? gameLevelData->ListLeft : gameLevelData->ListRight;
}

void ItemDragController::GetValue() {
    parentTransform = Object().Parent();
}

void ItemDragController::CopyOffSet() const {
    OnCopy(fmt::format("{}|{}|0", Object().localPosition.x, Object().localPosition.y));
}

void ItemDragController::OnCopy(const std::string& text) {
    CurrentDevice().system.SetClipboard(text);
}

void ItemDragController::GetBtn() {
    const auto buttons = Object().GetAllInChildren<BtnItemAds>();
    btnItemAds = buttons.empty() ? nullptr : buttons.front();
}

void ItemDragController::SetBtnOnOff() {
    btnItemAds->Object().SetActive(!btnItemAds->Object().IsActiveSelf());
}

void ItemDragController::ActiveAllChild() {
    for (const Ref<SceneObject>& child : Object().ChildRefs())
        child->SetActive(true);
    // SetBtnOnOff needs the badge that GetBtn finds. The loop has just switched the children on,
    // so the toggle hides a badge among them.
    GetBtn();
    SetBtnOnOff();
}

void ItemDragController::ResizeBoxCollider() {
    auto& box = Object().Get<BoxCollider2D>();
    // Takes in its own picture alone, whereas FitInBook counts the layers too.
    box.size = Object().Get<SpriteRenderer>().LocalBounds().Size();
    box.offset = {};
}

} // namespace Quillaro
