/*
 * Shows the diary as spreads of two levels and plays the steps between one level and the next.
 * Signals drive it: a page request turns a spread; the start of a game turns to the last spread
 * and moves the camera in; the end of a level carries its diorama to the page, starts the text,
 * and then passes the level and opens the home screen. `BindData` refills the same page objects,
 * so `RotatePage` has to copy the old page before it binds the new one.
 */
#include "game/diary/DiaryStory.h"

#include "engine/animation/Tweens.h"
#include "game/diary/MapDataSaved.h"
#include "game/screens/HomeScreen.h"

namespace Quillaro {
namespace {

constexpr float swingSeconds = 0.5f;
constexpr float previewScale = 0.35f;

} // namespace

void BaseDiaryStory::OnInjected() {
    signalBus->Subscribe<SaveDiarySignal>(*this, &BaseDiaryStory::OnSaveMapData);
    signalBus->Subscribe<DoneWriteDiaryStory>(*this, &BaseDiaryStory::DoneWriteStory);
    signalBus->Subscribe<StartGameSignal>(*this, &BaseDiaryStory::GoToMaxIndex);
    signalBus->Subscribe<UpdateDataDiaryStory>(*this, &BaseDiaryStory::UpdateDiaryPage);
    BindData(MaxIndex());
}

// Spread 3 holds level 5 on the left and level 6 on the right.
void BaseDiaryStory::BindData(int index) {
    Index = index;
    InitText(2 * Index - 1);
    InitText(2 * Index);
    SpawnLevel();
}

TMPTextEffect BaseDiaryStory::GetText(int level) const {
    return level % 2 == 1 ? TMPTextEffect{txtLeft, txtLeftEffect, txtLeftNew}
                          : TMPTextEffect{txtRight, txtRightEffect, txtRightNew};
}

// A past level shows its written text, the current one its unwritten label, and a later one
// neither. The typing label stays off until `StartText`.
void BaseDiaryStory::InitText(int level) {
    const auto [written, typing, unwritten] = GetText(level);
    typing->Object().SetActive(false);
    written->Object().SetActive(level < levels->CurrentLevel());
    unwritten->Object().SetActive(level == levels->CurrentLevel());
    // The player's level number goes through the level manager before the lookup. A level without
    // an entry gets empty text.
    const auto entry = entries->find(levelManager->GetLevel(level));
    written->text = typing->text = entry != entries->end() ? entry->second.Diary : "";
}

// The previews are not awaited, so they may appear on the pages after this returns.
void BaseDiaryStory::SpawnLevel() {
    spread.Reset();
    for (const int level : {2 * Index - 1, 2 * Index}) {
        CommonService::DestroyAllChild(GetTransform(level));
        // A level that has just ended has its places stored already; they must not show before it is pasted in.
        if (level <= levels->CurrentLevel())
            SpawnPreview(spread, level, level < levels->CurrentLevel());
    }
}

Task<> BaseDiaryStory::SpawnPreview(Scope&, int level, bool isShow) {
    const auto original = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(ObjectTemplateName::MapDataSaved);
    const Ref<SceneObject> preview = container->Instantiate(original, GetTransform(level));
    preview->localScale = Vector3(previewScale);
    preview->Get<MapDataSaved>().SetLevel(level, isShow);
}

void BaseDiaryStory::UpdateDiaryPage(const UpdateDataDiaryStory& request) {
    const int page = Index + request.AddNumber;
    // A request past either end turns nothing, but is still answered with the signal that
    // otherwise ends a turn.
    if (page < 1 || page > MaxIndex())
        signalBus->Fire<InitDiaryStoryComplete>();
    else
        Turn(request.AddNumber, page);
}

Task<> BaseDiaryStory::Turn(int addNumber, int page) {
    co_await RotatePage(addNumber, page);
    signalBus->Fire<InitDiaryStoryComplete>();
}

Ref<SceneObject> BaseDiaryStory::CopyPage(const SceneObject& page, int sortingOrder) {
    const Ref<SceneObject> copy = container->Instantiate(page, Object());
    copy->localPosition = dataConfig->DiaryPageClonePosition;
    copy->localRotation = {};
    copy->GetOrAdd<SortingGroup>().sortingOrder = sortingOrder;
    return copy;
}

Task<> BaseDiaryStory::Lift(Ref<SceneObject> page) {
    return Tweens::RotateLocal(*this, page, edgeOn, swingSeconds).SetEase(Ease::Linear).AsTask();
}

Task<> BaseDiaryStory::Lower(Ref<SceneObject> page) {
    page->localRotation = edgeOn;
    return Tweens::RotateLocal(*this, page, {}, swingSeconds).SetEase(Ease::Linear).AsTask();
}

// Turns forwards just once, however many spreads lie between: from spread 1 to spread 4 is a
// single turn. The camera moves only after it.
Task<> BaseDiaryStory::GoToMaxIndex() {
    if (Index != MaxIndex())
        co_await Turn(1, MaxIndex());
    co_await CameraAnimation();
}

Task<> BaseDiaryStory::CameraAnimation() {
    co_await camera->MoveCamera(GetTransform(levels->CurrentLevel())->Position(), 0.3f);
    co_await camera->ChangeCameraSizeWithAni(dataConfig->CameraSizeHomeState, dataConfig->IsLandscape ? 2 : 5, 0.5f);
    commonService->GoToPreOrDressUpState();
}

Task<> BaseDiaryStory::OnSaveMapData() {
    constexpr float flightSeconds = 3;
    const Ref<SceneObject> diorama = gameData->MapDataSaved;
    const Vector3 grip = dataConfig->AddVectorMapSaved;
    // Not awaited: the half-second pause below is the time the hand gets before the diorama
    // leaves.
    hand->MoveToElement(diorama->Position() + grip, true);
    co_await Delay(0.5);

    const Vector3 place = GetTransform(levels->CurrentLevel())->Position();
    CommonService::DOShake(diorama, 3);
    // Runs beside the diorama's flight with the same target and duration, so both arrive together.
    camera->MoveCamera(place, flightSeconds);
    // The grip keeps the hand at a fixed distance; in portrait that is 4.5 units to the left of
    // the diorama.
    co_await hand->Follow(Tweens::Move(*this, diorama, place, flightSeconds).SetEase(Ease::Linear), diorama, grip);
    co_await MoveComplete();
}

Task<> BaseDiaryStory::MoveComplete() {
    soundService->PlaySound(SoundStaticValue::MakeDollToBook);
    hand->ResetPositionWithAnim(false);
    GameData::DestroyAnObject(gameData->MapDataSaved);
    const int level = levels->CurrentLevel();
    CommonService::DestroyAllChild(GetTransform(level));
    // Passes true because this level is still the current one until `DoneWriteStory`, so
    // `SpawnLevel` would have held its places back.
    SpawnPreview(spread, level, true);

    constexpr float settleSeconds = 1.5f;
    const float distanceY = dataConfig->IsLandscape ? 1 : 0;
    // The scaling lasts as long as the camera's move, so awaiting the camera alone is enough
    // before the text starts.
    Tweens::Scale(*this, Object(), 1, settleSeconds).SetEase(Ease::Linear);
    co_await camera->MoveCamera({0, distanceY}, settleSeconds);
    StartText();
}

// Swaps the unwritten label for the typing one, whose text `InitText` has already set, and
// preloads the next level meanwhile.
void BaseDiaryStory::StartText() {
    const TMPTextEffect labels = GetText(levels->CurrentLevel());
    labels.TextEffect->Object().SetActive(true);
    labels.TextNew->Object().SetActive(false);
    preload->PreloadNextLevel(levels->CurrentLevel());
}

void BaseDiaryStory::DoneWriteStory() {
    // Comes before `BindData`, which compares each page's level with the current one to choose
    // labels and previews.
    levels->PassCurrentLevel(0);
    BindData(MaxIndex());
    screens->OpenScreen<HomeScreenPresenter>();
}

// Going back, the old page's copy lies behind while the real page, already refilled, is lowered
// over it. Going forwards, the copy is lifted away to uncover the refilled page.
Task<> DiaryStory::RotatePage(int addNumber, int page) {
    const bool backwards = addNumber == -1;
    soundService->PlaySound(SoundStaticValue::FlipBook);
    const Ref<SceneObject> old = CopyPage(*objPage, backwards ? behindPages : 0);
    BindData(page);
    co_await (backwards ? Lower(bookRotate) : Lift(old));
    old->Destroy();
}

Task<> DiaryStoryLandscape::RotatePage(int addNumber, int page) {
    return addNumber == 1 ? OnLeft(page) : OnRight(page);
}

// Takes two swings of half a second each: the old rising page lifts, then the new one lands from
// edge-on. The copy of the covered page stays behind until the landing ends, so that its side
// still shows the old content during the turn.
Task<> DiaryStoryLandscape::TurnOver(Ref<SceneObject> rising, Ref<SceneObject> covered, Ref<SceneObject> landing,
                                     int page) {
    constexpr int inFront = 305;
    landing->localRotation = edgeOn;
    const Ref<SceneObject> oldCovered = CopyPage(*covered, behindPages);
    const Ref<SceneObject> oldRising = CopyPage(*rising, inFront);
    BindData(page);
    co_await Lift(oldRising);
    oldRising->Destroy();
    co_await Lower(landing);
    oldCovered->Destroy();
}

} // namespace Quillaro
