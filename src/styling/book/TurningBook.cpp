/*
 * Turns a two-page book with pooled leaves: one swings up to the spine, then a second swings down
 * on the other side. FlipBook takes input away, ends the old spread's loads, runs Turn, and
 * afterwards clears up and gives input back. Fill loads and places the contents of one side,
 * either straight on a page or on the falling leaf. The objects laid out are also recorded in the
 * two lists of the shared GameLevelData.
 */
#include "styling/book/TurningBook.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "game/config/GameConstants.h"

namespace Quillaro {
namespace {

using Side = TurningBook::Side;

constexpr float halfTurnSeconds = 0.5f;

/// The angle at which a leaf stands on the spine.
Vector3 Upright(Side side) {
    return {0, side == Side::Left ? 90 : -90, 0};
}

void DestroyChildren(const SceneObject& holder) {
    for (const Ref<SceneObject>& child : holder.ChildRefs())
        child->DestroyImmediate();
}

/// Pages and leaves have their holders in the same places, so things keep their local placement.
void MoveChildren(const SceneObject& from, SceneObject& to) {
    for (const Ref<SceneObject>& child : from.ChildRefs())
        child->SetParent(to, false);
}

} // namespace

void TurningBook::OnInjected() {
    // The lists belong to the shared level data, so entries left by an earlier book have to go.
    ListOf(Side::Left).clear();
    ListOf(Side::Right).clear();
    signalBus->Subscribe<DoneAnAction>(*this, [this](const DoneAnAction& done) {
        if (done.Action == ActionName::HideTutSwipePage)
            objHint->SetActive(false);
    });
}

void TurningBook::OnDestroy() {
    // The loads end first, so that nothing more is put on the leaf being recycled. A book
    // destroyed in mid-turn must also give input back here.
    shownSpread.Reset();
    RecycleLeaf();
    if (isTurning)
        SetTurning(false);
}

void TurningBook::DestroyAllObj() {
    DestroyChildren(*pageLeft);
    DestroyChildren(*pageRight);
}

// Spreads count from 1. With a maxIndex of 3, swiping left from 3 gives 1, and swiping right from
// 1 gives 3.
int TurningBook::NextSpread(int index, int maxIndex, SwipeOrient orient) {
    if (orient == SwipeOrient::Left)
        return index >= maxIndex ? 1 : index + 1;
    return index <= 1 ? maxIndex : index - 1;
}

std::vector<Ref<SceneObject>>& TurningBook::ListOf(Side side) const {
    return side == Side::Left ? gameLevelData->ListLeft : gameLevelData->ListRight;
}

Task<> TurningBook::LayOutSpread() {
    return WhenAll({Fill(shownSpread, Side::Left, pageLeft), Fill(shownSpread, Side::Right, pageRight)});
}

Task<> TurningBook::Fill(Scope&, Side side, Ref<SceneObject> holder) {
    ListOf(side).clear();
    const std::vector<Placement> contents = PageContents(side);
    std::vector<AssetHandle<ObjectTemplate>> loads;
    loads.reserve(contents.size());
    // All loads start before the first is awaited, so they overlap, yet the objects are still
    // created in the order of the contents.
    for (const Placement& placement : contents)
        loads.push_back(gameAssets->LoadAssetAsync<ObjectTemplate>(placement.address));

    for (std::size_t i = 0; i < contents.size(); ++i) {
        // The wait stays outside the try block and does not throw; a failed load shows up at
        // Result(), which costs this one object and lets the loop go on.
        co_await Settled(loads[i]);
        Ref<SceneObject> object;
        try {
            object = container->Instantiate(loads[i].Result(), holder);
            contents[i].place(*object, *holder);
            ListOf(side).push_back(object);
        } catch (const std::exception&) {
            Log::Exception(std::current_exception(), DebugName());
            GameData::DestroyAnObject(object);
        }
    }
}

Task<> TurningBook::FlipBook(SwipeOrient orient) {
    SetTurning(true);
    tutorialManager->CheckSwipeTut();
    soundService->PlaySound(SoundStaticValue::FlipBook);
    // Without this, late loads of the old spread could still add objects to the lists and pages of
    // the new one.
    shownSpread.Reset();
    // Settled keeps a failed turn from skipping the lines below, which recycle the leaf and
    // restore input.
    co_await Settled(orient == SwipeOrient::Left ? Turn(Side::Right, Side::Left) : Turn(Side::Left, Side::Right));
    RecycleLeaf();
    SetTurning(false);
    OnTurnEnded();
}

// One leaf rises with the old things and uncovers the new page; another falls with the new things onto the old page.
Task<> TurningBook::Turn(Side lifted, Side landing) {
    co_await SpawnLeaf(lifted);
    // The old things must leave before Fill starts, or old and new would share the page. Fill is
    // not awaited here, so the uncovered page may go on filling while the leaf moves.
    MoveChildren(PageOf(lifted), *leaf->GetTransform());
    Fill(shownSpread, lifted, PageOf(lifted));
    co_await Tweens::RotateLocal(*this, leaf->Object(), Upright(lifted), halfTurnSeconds).SetEase(Ease::Linear);
    RecycleLeaf();

    co_await SpawnLeaf(landing);
    // For a left swipe the right leaf has gone from 0 to -90 degrees; the left one now goes from
    // 90 to 0.
    leaf->Object().localRotation = Upright(landing);
    const Task<> filled = Fill(shownSpread, landing, leaf->GetTransform());
    co_await Tweens::RotateLocal(*this, leaf->Object(), {}, halfTurnSeconds).SetEase(Ease::Linear);
    // Everything must hang on the leaf before its children are moved, or late objects would be
    // lost with the leaf. The old page is emptied before the move, as doing it afterwards would
    // destroy the new things too.
    co_await Settled(filled);
    DestroyChildren(PageOf(landing));
    MoveChildren(*leaf->GetTransform(), PageOf(landing));
}

Task<> TurningBook::SpawnLeaf(Side side) {
    const auto original = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(side == Side::Left ? "Page_1" : "Page_2");
    const Ref<SceneObject> object = objectPoolManager->Spawn(original, Object());
    // A leaf from the pool may still have the pose of its last turn, such as standing upright.
    object->localPosition = {};
    object->localRotation = {};
    object->localScale = Vector3(1);
    leaf = object->Get<PageController>();
}

void TurningBook::RecycleLeaf() {
    // Emptying the member first makes repeated calls harmless: Turn, FlipBook and OnDestroy all
    // come here. A leaf that no longer hangs under this book is left alone.
    if (const Ref<PageController> spent = std::exchange(leaf, {}); spent && spent->Object().IsWithin(Object())) {
        DestroyChildren(*spent->GetTransform());
        objectPoolManager->Recycle(spent->Object());
    }
}

void TurningBook::SetTurning(bool turning) {
    isTurning = turning;
    playerInputSystem->SetActiveSystem(!turning);
    playerInput->SetActive(!turning);
    gameLevelData->IsTouchEnable = turning;
}

void TurningBook::ShowSwipeHint(float handScale) {
    objHint->SetActive(true);
    tutorialManager->Spawn(start->Position(), start->Position(), end->Position(), handScale);
}

} // namespace Quillaro
