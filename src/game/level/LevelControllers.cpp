/*
 * Carries a level from its creation to the win. Injection dresses the doll and resets the scene
 * count, `StartTimeLineSignal` shows the first scene, and each `EndSceneSignal` leads to the next
 * one. After the last, the characters' places go into the player's data and the win state is
 * requested. Subclasses decide how many scenes there are and how one is shown.
 */
#include "game/level/LevelControllers.h"

#include "game/characters/CharacterViews.h"
#include "game/services/VectorConvertHelper.h"
#include "game/states/LevelStates.h"

namespace Quillaro {

using VectorConvertHelper::Vector3ToString;

void BaseLevelController::OnInjected() {
    signalBus->Subscribe<StartTimeLineSignal>(*this, &BaseLevelController::ActiveMain);
    signalBus->Subscribe<EndSceneSignal>(*this, &BaseLevelController::OnEndScene);
    levels->PlayCurrentLevel();
    InitCharacter();
    gameData->IsLevelSpawnComplete = true;
    gameLevelData->CurrentScene = 1;
    gameLevelData->TotalScene = SceneCount();
    PreloadCharacter();
}

void BaseLevelController::OnDestroy() {
    // A level that is replaced goes at the end of the frame, when the flag may already be its successor's.
    const Ref<SceneObject> newest = levelManager->LevelObject;
    if (!newest || &*newest == &Object())
        gameData->IsLevelSpawnComplete = false;
}

void BaseLevelController::InitCharacter() {
    container->Inject(*mainCharacter); // Children come after their root, and she is needed now.
    mainCharacter->Get<MainCharacterData>().SetLevel(levels->CurrentLevel());
    // The level has not been placed yet, so this is from its own origin.
    gameData->MainCharacterPosition = Vector3ToString(mainCharacter->Position());
}

void BaseLevelController::PreloadCharacter() {
    std::vector<std::string> keys;
    std::ranges::transform(listCharacter, std::back_inserter(keys), &CharPosition::key);
    preload->PreloadAssets(keys);
}

void BaseLevelController::ActiveMain() {
    mainCharacter->SetActive(true);
    ConfigScenePlayable(gameLevelData->CurrentScene);
}

bool BaseLevelController::IsWaiting() const {
    // Once the level is complete no tap counts, whatever phase its directors are in.
    return !isComplete && std::ranges::any_of(Object().GetAllInChildren<StoryDirector>(), &StoryDirector::IsWaiting);
}

void BaseLevelController::OnEndScene() {
    // With three scenes, the first two signals show scenes 2 and 3, and the third completes the
    // level. A fourth finds `isComplete` set and does nothing, so the places are stored and the
    // win is requested once.
    if (gameLevelData->CurrentScene < gameLevelData->TotalScene)
        ConfigScenePlayable(++gameLevelData->CurrentScene);
    else if (!std::exchange(isComplete, true))
        CompleteLevelAndSaveData();
}

void BaseLevelController::CompleteLevelAndSaveData() {
    std::vector<MapData> places;
    places.reserve(listCharacter.size());
    for (const auto& [character, key] : listCharacter)
        places.push_back({key, Vector3ToString(character->localPosition)});
    // Stored before the signal, so that whoever handles the win finds the places there. Playing a
    // level again under the same number replaces its list. The positions are local, as the diary
    // sets them under a parent of its own.
    userData->DollPosition[levels->CurrentLevel()] = std::move(places);
    signalBus->Fire(ChangeGameStateSignal{typeid(WinGameState)});
}

void BaseLevelController::GetKey() {
    for (CharPosition& character : listCharacter)
        character.key = character.characterObj->name;
}

void BaseLevelController::RenameLevel() {
    constexpr std::string_view unwanted = " Variant";
    std::string& name = Object().name;
    // The search resumes at `at`, because erasing has pulled the rest of the name back to that
    // point: "A Variant Variant" becomes "A Variant", then "A".
    for (auto at = name.find(unwanted); at != std::string::npos; at = name.find(unwanted, at))
        name.erase(at, unwanted.size());
}

void BaseLevelController::TurnOnOffMask() {
    if (mask)
        mask->SetActive(!mask->IsActiveSelf());
}

void LevelController::ConfigScenePlayable(int scene) {
    // Numbers run from 1 in list order: for scene 2 of three, the directors get false, true,
    // false. Going forward, the old scene is thus hidden before the new one starts.
    for (int number = 1; const Ref<Timeline::SceneDirector>& director : listSceneDirector)
        director->Object().SetActive(number++ == scene);
}

void LevelTimelineController::ShowAll(bool shown) {
    for (const Ref<BaseTimeline>& link : listTimeline)
        link->Object().SetActive(shown);
}

} // namespace Quillaro
