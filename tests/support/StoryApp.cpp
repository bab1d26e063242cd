/*
 * Brings the game to a level's story and plays it through by taps. The methods that lead there
 * build on one another: levels are passed, states are entered by signal, and the waits in between
 * ensure that the next step finds its screen or object. During the story everything hangs on
 * whether the level's controller is waiting, since a hint is tapped only then. The readers at the
 * end turn an object's sprites and labels into plain values to compare.
 */
#include "support/StoryApp.h"

#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "game/diary/MapDataSaved.h"
#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/services/ItemService.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"

namespace Testing {

using namespace Quillaro;

StoryApp::StoryApp(const GameAppSettings& settings) : GameApp(settings) {
    WaitForScreen<ChooseDiaryScreenPresenter>();
}

void StoryApp::SkipTo(int level) {
    // A player who is already at or past `level` stays there, since levels are only passed and not
    // taken back.
    for (auto& levels = Get<KandrelLevelDataController>(); levels.CurrentLevel() < level;)
        levels.PassCurrentLevel();
}

void StoryApp::StoreLook(int level) {
    // Assigns the level's whole entry, so a look stored earlier is replaced for both dolls and not
    // merged with this one.
    Get<UserData>().LevelData[level] = {
        {DollType::MainCharacter,
         {{.Hair = "Hair_ChestnutWaves",
           .HairAccessory = "HairAccessory_PolkaBow",
           .Shirt = "",
           .ShirtFull = "ShirtFull_DaisyDress",
           .Shoes = "Shoes_MaryJanes"},
          {.Lipstick = "1"}}},
        {DollType::Boy, {{.Shirt = "BoyShirt_Breton", .Pant = "BoyPant_Jeans", .Shoes = "BoyShoes_Sneakers"}, {}}}};
}

void StoryApp::WalkTowards(int level) {
    SkipTo(level);
    Enter<DressUpState>();
    WaitForScreen<DressUpScreenPresenter>();
    RunFor(1.1);
    // Stored after the dress-up screen has had its 66 frames and just before play is entered, so
    // that this look replaces whatever the level's entry held by then.
    StoreLook(level);
    Enter<GamePlayState>();
    WaitFor("the level", [this] { return Get<GameData>().IsLevelSpawnComplete; });
}

void StoryApp::EnterStory(int level) {
    WalkTowards(level);
    // The story is taken to have begun once `GirlDollObj` is empty.
    WaitFor("the story", [this] { return !Get<GameData>().GirlDollObj; });
}

void StoryApp::FollowHint() {
    WaitFor("the hint", [this] { return IsWaiting(); });
    // Gives the hint a frame to appear after the wait has begun, before its ring is looked up.
    Step();
    const auto sprites = Level().GetAllInChildren<SpriteRenderer>();
    // The hint is recognised by the name of its object, so renaming "Ring" in the content makes
    // this throw.
    const auto ring = std::ranges::find(sprites, "Ring", [](const auto& sprite) { return sprite->Object().name; });
    if (ring == sprites.end())
        throw std::runtime_error("The story waits without a hint");
    Tap(ToScreen((*ring)->Object()));
}

void StoryApp::DressBoy() {
    // The first time, a boy has to be chosen before the dress-up screen comes. The second button
    // is the one taken.
    if (Get<UserData>().IsFirstTimeSetUpBoyDoll)
        Click(WaitForScreen<ChooseBoyDollScreenPresenter>().ListBtnDiary[1].btnDoll);
    Click(WaitForScreen<DressUpBoyScreenPresenter>().BtnStartGame);
    WaitForState<DressUpBoyStateDone>();
}

void StoryApp::FinishStory(double readingSeconds) {
    while (true) {
        // Waits for either outcome, because the story may end without another hint. Waiting for a
        // hint alone would run into the time limit after the last one.
        WaitFor("a hint or the win", [this] { return IsWaiting() || IsIn<WinGameState>(); });
        if (IsIn<WinGameState>())
            return;
        RunFor(readingSeconds);
        FollowHint();
        // The tap may have led to dressing the boy, which has screens of its own and must be
        // finished before the story can go on.
        if (IsIn<FirstDressUpBoyState>() || IsIn<DressUpBoyState>())
            DressBoy();
        // By now the tap must have ended the wait. Without this check a hint that ignores its tap
        // would be tapped again and again, and the loop would never end.
        if (IsWaiting())
            throw std::runtime_error("The tap on the hint did nothing");
    }
}

Ref<SceneObject> StoryApp::ShowDiorama(int level, bool isShow) {
    const auto original = Await(Get<IGameAssets>().LoadAssetAsync<ObjectTemplate>(ObjectTemplateName::MapDataSaved));
    const Ref<SceneObject> diorama = SceneLoader::Current().CurrentContainer().Instantiate(original);
    // The level is set before the new object sees a frame. The ten frames that follow are its time
    // to load.
    diorama->Get<MapDataSaved>().SetLevel(level, isShow);
    Step(10);
    return diorama;
}

SceneObject& StoryApp::OpenDiary(int level) {
    SkipTo(level);
    Enter<GameHomeState>();
    WaitForScreen<HomeScreenPresenter>();
    RunFor(0.5);
    return Diary();
}

std::multiset<std::string> StoryApp::SpritesOf(const SceneObject& object) {
    // A multiset, so that a sprite shown by two renderers counts twice and a comparison notices a
    // doubled or lost one.
    std::multiset<std::string> addresses;
    for (const Ref<SpriteRenderer>& renderer : object.GetAllInChildren<SpriteRenderer>()) {
        if (renderer->IsRunning() && renderer->sprite)
            addresses.insert(renderer->sprite->address);
    }
    return addresses;
}

std::vector<std::string> StoryApp::TextsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    // A label without text still adds an empty string, so the size of the result is the number of
    // labels found.
    for (const Ref<Label>& label : object.GetAllInChildren<Label>())
        texts.push_back(label->text);
    return texts;
}

} // namespace Testing
