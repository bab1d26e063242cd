#pragma once

#include "engine/render/Label.h"
#include "game/GameSignals.h"
#include "game/camera/CameraController.h"
#include "game/services/CommonService.h"
#include "game/services/QuillaroSoundService.h"
#include "styling/hand/HandController.h"

namespace Quillaro {

/// The three labels of one entry: its finished text, the one that types it, and the note on an unwritten entry.
struct TMPTextEffect {
    Ref<Label> TextStatic;
    Ref<Label> TextEffect;
    Ref<Label> TextNew;
};

/// The diary on the home screen. A spread holds two levels, each as a diorama beside its text. It turns on request,
/// leads into the next level, and takes in a finished one, which it then passes.
class BaseDiaryStory : public Component {
public:
    /// Shows a spread at once.
    void BindData(int index);

    /// The spread shown, from 1.
    int Index = 1;

protected:
    /// A copy of a page as it looks now, which stands in for it during a turn.
    Ref<SceneObject> CopyPage(const SceneObject& page, int sortingOrder);
    /// Swings a page about its hinge, up to where it is seen edge on or down from there.
    Task<> Lift(Ref<SceneObject> page);
    Task<> Lower(Ref<SceneObject> page);

    static constexpr Vector3 edgeOn{0, -90, 0};
    static constexpr int behindPages = -8;

    Injected<QuillaroSoundService> soundService;

private:
    /// Turns to the spread `page`: backwards for an `addNumber` of -1, else forwards.
    virtual Task<> RotatePage(int addNumber, int page) = 0;

    void OnInjected() override;
    void UpdateDiaryPage(const UpdateDataDiaryStory& request);
    Task<> Turn(int addNumber, int page);
    Task<> GoToMaxIndex();
    Task<> CameraAnimation();

    Task<> OnSaveMapData();
    Task<> MoveComplete();
    void StartText();
    void DoneWriteStory();

    void InitText(int level);
    void SpawnLevel();
    Task<> SpawnPreview(Scope& spread, int level, bool isShow);

    /// The newest spread, which holds the current level.
    int MaxIndex() const { return CommonService::GetIndex(levels->CurrentLevel()); }
    Ref<SceneObject> GetTransform(int level) const { return level % 2 == 1 ? leftTransform : rightTransform; }
    TMPTextEffect GetText(int level) const;

    Ref<SceneObject> leftTransform;
    Ref<SceneObject> rightTransform;
    Ref<Label> txtLeft, txtLeftNew, txtLeftEffect;
    Ref<Label> txtRight, txtRightNew, txtRightEffect;

    Injected<SignalBus> signalBus;
    Injected<KandrelLevelDataController> levels;
    Injected<GameData> gameData;
    Injected<CommonService> commonService;
    Injected<IGameAssets> gameAssets;
    Injected<Container> container;
    Injected<CameraController> camera;
    Injected<LevelDiaryBlueprint> entries;
    Injected<LevelManager> levelManager;
    Injected<ScreenHandler> screens;
    Injected<IDataConfig> dataConfig;
    Injected<HandController> hand;
    Injected<PreloadService> preload;
    /// Owns the loads for the spread shown, so that none lands on a later one.
    Scope spread;

    DESCRIBE(BaseDiaryStory, (Component), leftTransform, rightTransform, txtLeft, txtLeftNew, txtLeftEffect, txtRight,
             txtRightNew, txtRightEffect, soundService, signalBus, levels, gameData, commonService, gameAssets,
             container, camera, entries, levelManager, screens, dataConfig, hand, preload)
};

/// The diary with both entries on one page.
class DiaryStory final : public BaseDiaryStory {
    Task<> RotatePage(int addNumber, int page) override;

    Ref<SceneObject> bookRotate;
    Ref<SceneObject> objPage;

    DESCRIBE(DiaryStory, (BaseDiaryStory), bookRotate, objPage)
};

/// The diary with two half pages, which turn one after the other.
class DiaryStoryLandscape final : public BaseDiaryStory {
    Task<> RotatePage(int addNumber, int page) override;
    Task<> OnLeft(int page) { return TurnOver(objPageRight, objPageLeft, bookRotateLeft, page); }
    Task<> OnRight(int page) { return TurnOver(objPageLeft, objPageRight, bookRotateRight, page); }
    /// The leaf rises as the old `rising` half, and comes down as `landing` on the old `covered` half.
    Task<> TurnOver(Ref<SceneObject> rising, Ref<SceneObject> covered, Ref<SceneObject> landing, int page);

    Ref<SceneObject> bookRotateLeft, bookRotateRight;
    Ref<SceneObject> objPageLeft, objPageRight;

    DESCRIBE(DiaryStoryLandscape, (BaseDiaryStory), bookRotateLeft, bookRotateRight, objPageLeft, objPageRight)
};

} // namespace Quillaro
