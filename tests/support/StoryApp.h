#pragma once

#include <set>

#include "game/level/LevelControllers.h"
#include "support/GameApp.h"

namespace Testing {

/// The game with short cuts to its stories and its diary.
class StoryApp : public GameApp {
public:
    explicit StoryApp(const GameAppSettings& settings = {});

    template <class State>
    void Enter() {
        Fire(Quillaro::ChangeGameStateSignal{typeid(State)});
    }
    /// Passes every level before this one.
    void SkipTo(int level);
    void StoreLook(int level);

    /// Until the level has been created and the doll sets off towards it.
    void WalkTowards(int level);
    /// Until its story has started.
    void EnterStory(int level);
    Engine::SceneObject& Level() { return *Get<Quillaro::LevelManager>().LevelObject; }
    bool IsWaiting() { return Level().Get<Quillaro::BaseLevelController>().IsWaiting(); }
    /// Waits for the hint hand, and taps where it points.
    void FollowHint();
    /// From the tap on the boy to the story's going on.
    void DressBoy();
    /// Follows every hint up to the win, each after that long.
    void FinishStory(double readingSeconds = 0);

    /// A diorama of the level, once it has loaded.
    Engine::Ref<Engine::SceneObject> ShowDiorama(int level, bool isShow = true);
    /// The home screen of a player who has come to `level`.
    Engine::SceneObject& OpenDiary(int level);
    Engine::SceneObject& Diary() { return *Get<Quillaro::GameData>().DiaryStory; }

    /// The addresses of the sprites that show on and below an object.
    static std::multiset<std::string> SpritesOf(const Engine::SceneObject& object);
    /// What the labels that show on and below an object say.
    static std::vector<std::string> TextsOf(const Engine::SceneObject& object);
};

} // namespace Testing
