/*
 * Checks the running game against what it has stored and what it should look like, without
 * touching it. Watch runs on each frame: a phase change updates the level, the coins and the
 * remembered looks, while the diary and the resting screen are examined only on every tenth frame.
 * The checks of a resting screen wait until neither a touch nor an ad has disturbed it for a
 * while. Each finding goes through Expect, which logs a fault and takes a picture once per level
 * and message.
 */
#include "playtest/Referee.h"

#include <fstream>

#include <unistd.h>

#include "game/characters/CharacterViews.h"
#include "game/diary/DiaryStory.h"
#include "game/diary/MapDataSaved.h"
#include "game/level/LevelControllers.h"
#include "game/screens/DressUpScreens.h"
#include "platform/sdk/local/PlaceholderCard.h"
#include "styling/dress_up/ItemDragController.h"
#include "styling/make_up/BookMakeUpController.h"
#include "styling/make_up/MakeUpTool.h"

namespace Quillaro::Playtest {
namespace {

constexpr int coinsForALevel = 450;
/// Longer than any animation that a touch starts.
constexpr double secondsToRest = 5;
constexpr int framesBetweenChecks = 10;

// The second number in statm is the resident size in pages. With pages of 4096 bytes, 25600 pages
// are 104857600 bytes, or 100 MiB. If the file cannot be read, the result is 0.
double ResidentMib() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

Referee::Referee(Table& table) : table(table) {
    table.framed.Subscribe(*this, &Referee::Watch);
}

void Referee::Watch() {
    // The exchange stores the new phase before OnPhaseChange runs, which therefore sees the phase
    // just entered.
    if (const Phase now = CurrentPhase(); now != std::exchange(phase, now))
        OnPhaseChange();
    if (phase == Phase::Loading || table.frames.count % framesBetweenChecks != 0)
        return;
    // While an ad covers the screen the quiet time keeps starting over, so it is measured from the
    // ad's end.
    if (Platform::PlaceholderCard::IsScreenTaken())
        undisturbedSince = table.Seconds();
    if (phase == Phase::Home)
        ReadDiary();
    // Both times must be long enough, hence the smaller one: 8 s since an ad but 3 s since a touch
    // gives 3, and nothing is checked yet.
    if (std::min(table.Seconds() - undisturbedSince, table.SecondsUntouched()) > secondsToRest)
        CheckRest();
}

void Referee::OnPhaseChange() {
    undisturbedSince = table.Seconds();
    // Level 0 means that nothing has been recorded yet. The first values come from the saved game,
    // so a run may start at any level.
    if (level == 0) {
        level = CurrentLevel();
        coins = Coins();
        Report(fmt::format("starts at level {} with {} coins", level, coins));
    }
    // This comes before the look is stored, so that the look is filed under the new level if both
    // happen in one phase change.
    if (CurrentLevel() != level)
        OnLevelPassed();
    if (const Ref<SceneObject> girl = Service<GameData>().GirlDollObj; phase == Phase::Story && girl) {
        looks[level] = LookOf(*girl);
        Report(fmt::format("level {} look: {}", level, looks[level]));
    }
}

void Referee::OnLevelPassed() {
    Expect(CurrentLevel() == level + 1, "a level was skipped");
    Expect(Coins() == coins + coinsForALevel, fmt::format("the level paid {} coins", Coins() - coins));
    Report(fmt::format("level {} passed: {} coins, {} objects, {:.1f} MiB, at most {:.1f} MiB so far", level, Coins(),
                       World::Current().CountObjects(), ResidentMib(), PeakMib()));
    ++levelsDone;
    // The values are read from the game rather than counted up, so one skipped level or wrong
    // payment is not reported again at the next level.
    level = CurrentLevel();
    coins = Coins();
    spread = 0;
}

void Referee::ReadDiary() {
    const auto diary = Find<BaseDiaryStory>();
    if (!diary)
        return;
    // Turning to another spread restarts the clock, so that its pages are read only after it has
    // been open for a quarter of a second.
    if (std::exchange(spread, diary->Index) != diary->Index)
        spreadSince = table.Seconds();
    if (table.Seconds() - spreadSince < 0.25)
        return;
    // Spread 2 holds pages 3 and 4. At level 4 only page 3 is compared, because a page belongs to
    // a level already passed.
    for (const int page : {2 * spread - 1, 2 * spread}) {
        if (page >= level)
            continue;
        const auto diorama = Find<MapDataSaved>([page](const MapDataSaved& found) { return found.Level == page; });
        const auto girls =
            diorama ? diorama->Object().GetAllInChildren<MainCharacterData>() : std::vector<Ref<MainCharacterData>>();
        Expect(girls.size() == 1, fmt::format("page {} shows {} girls", page, girls.size()));
        if (girls.empty())
            continue;
        const std::string look = LookOf(girls.front()->Object());
        // For a level played in this run the page must match the look seen in its story; for
        // earlier levels only the stored look is left to compare with. Asking `contains` first
        // keeps `looks[page]` from adding an empty entry.
        ExpectLook(fmt::format("the girl on page {}", page), look,
                   looks.contains(page) ? looks[page] : StoredLook(DollType::MainCharacter, page));
        for (const auto& boy : diorama->Object().GetAllInChildren<BoyCharacterData>())
            ExpectLook(fmt::format("the boy on page {}", page), LookOf(*boy->Object().Find("Figure")),
                       StoredLook(DollType::Boy, page));
        if (pagesRead.insert(page).second)
            Report(fmt::format("page {} shows: {}", page, look));
    }
}

void Referee::CheckRest() {
    const IDataConfig& config = Service<IDataConfig>();
    // The dressing and make-up phases return from their own checks, which judge the hand
    // themselves. Only Story and Home go on to the two checks after the switch.
    switch (phase) {
    case Phase::DressUp:
        return CheckDressUpAtRest(DollType::MainCharacter);
    case Phase::BoyDressUp:
        return CheckDressUpAtRest(DollType::Boy);
    case Phase::MakeUp:
        return CheckMakeUpAtRest();
    case Phase::Story:
        // Watch lets a check through after 5 s, but the story gets a sixth second since the last
        // disturbance.
        if (table.Seconds() - undisturbedSince < secondsToRest + 1)
            return;
        CheckCamera(config.CameraTargetMovePlayState, config.CameraSizeGamePlayState);
        Expect(!Find<TurningBook>(), "a book is still there");
        break;
    case Phase::Home:
        CheckCamera({}, levelsDone > 0 ? config.CameraSizeGamePlayState : config.CameraSizeHomeState);
        break;
    default:
        return;
    }
    Expect(IsHandAway(), "the hand has stayed");
    Expect(!Service<TutorialManager>().IsSpawn(), "a hint has stayed");
}

void Referee::CheckDressUpAtRest(DollType doll) {
    const GameLevelData& shared = Service<GameLevelData>();
    const GameData& game = Service<GameData>();
    // A held item goes back by itself.
    constexpr double secondsToReturn = 10;
    // While an item or the hand is still out, the checks wait for 11 quiet seconds instead of 5.
    // After that they run anyway, and the item or hand is reported.
    if (game.IsClickItem || !IsHandAway()) {
        if (std::min(table.Seconds() - undisturbedSince, table.SecondsUntouched()) < secondsToReturn + 1)
            return;
    }
    Expect(!game.IsClickItem && !shared.ItemModel && !shared.IsTouchEnable, "an item is still picked");
    Expect(IsHandAway(), "the hand has stayed");
    Expect(!IsPageTurning(), "input is off");
    const IDataConfig& config = Service<IDataConfig>();
    CheckCamera({0, config.CameraMoveDressUpStateY}, config.CameraSizeDressUpState);
    ExpectLook("the doll", LookOf(doll == DollType::Boy ? *game.BoyDollObj : *game.GirlDollObj),
               StoredLook(doll, level));

    std::set<std::string> names;
    for (const auto& item : FindAll<ItemDragController>([](const ItemDragController& item) { return item.Page > 0; })) {
        Expect(names.insert(item->ItemName()).second, item->ItemName() + " is there twice");
        // Both sides must agree: a worn item has to be the stored one of its type, and an item
        // that is not worn must not be stored.
        Expect(item->IsDressUp() == (Worn(doll, item->GetItemType()) == item->ItemName()),
               item->ItemName() + " is worn but not stored, or stored but not worn");
        if (!item->IsDressUp() && item->Page == shared.BookDressUpIndex)
            Expect(item->Object().Position().y < -5, item->ItemName() + " is not on its page");
    }
}

// Before the cream is complete there must be no book and Start must be disabled; afterwards
// exactly one book and an enabled Start.
void Referee::CheckMakeUpAtRest() {
    CheckCamera({0, 1}, Service<IDataConfig>().CameraSizeMakeUpState);
    Expect(!IsPageTurning(), "input is off");
    Expect(World::Current().FindAll<TurningBook>().size() == (Service<GameData>().IsFaceCreamComplete ? 1 : 0),
           "there are too many books, or too few");
    const auto screen = Find<DressUpScreenView>();
    Expect(screen && screen->BtnStartGame->IsInteractable() == Service<GameData>().IsFaceCreamComplete,
           "Start does not follow the cream");
    ExpectLook("the face", MakeUpOnFace(), StoredMakeUp(DollType::MainCharacter, level));

    int inTheAir = 0;
    for (const Ref<MakeUpTool>& tool : World::Current().FindAll<MakeUpTool>()) {
        const bool isColor = std::ranges::count(colorSlots, tool->GetItemType()) > 0;
        const bool isWaiting = isColor && tool->CanDrag();
        inTheAir += isWaiting;
        // A color tool that can be dragged hangs at the hover position. The others belong at their
        // start position, which is local to their parent and is converted to world space for the
        // comparison.
        const Vector2 place = isWaiting ? Vector2(toolHoverPosition)
                                        : Vector2(tool->Object().Parent()->TransformPoint(tool->StartPosition()));
        Expect(glm::distance(Vector2(tool->Object().Position()), place) < 0.05f,
               tool->Object().name + " is out of place");
    }
    Expect(inTheAir <= 1, "two tools are in the air");
    // The hand must be visible exactly while a tool hangs in the air.
    Expect(IsHandAway() == (inTheAir == 0), inTheAir == 0 ? "the hand has stayed" : "a tool hangs without the hand");
}

void Referee::CheckCamera(Vector2 position, float size) {
    const Vector2 seen = Camera::Main()->Object().Position();
    const float seenSize = Camera::Main()->orthographicSize;
    // Position and size may each be off by less than 0.05: a size of 5.04 passes for 5, and 5.06
    // does not.
    Expect(glm::distance(seen, position) < 0.05f && std::abs(seenSize - size) < 0.05f,
           fmt::format("the camera rests at {:.1f}, {:.1f} with size {:.1f}", seen.x, seen.y, seenSize));
}

void Referee::ExpectLook(std::string_view who, const std::string& seen, const std::string& expected) {
    Expect(seen == expected, fmt::format("{} wears '{}' and not '{}'", who, seen, expected));
}

// A fault is keyed by level and message, so a lasting one is reported once rather than at each
// check, and again if it recurs at another level. A message with different numbers in it counts as
// a new fault. The set has grown by then, so its size gives each picture its own number.
void Referee::Expect(bool holds, std::string_view what) {
    if (holds || !faults.insert(fmt::format("{} {}", level, what)).second)
        return;
    Log::Error(fmt::format("Fault at {:.2f} s, level {}, {}: {}", table.Seconds(), level, CurrentStateName(), what));
    table.Shoot(fmt::format("fault-{}", faults.size()));
}

} // namespace Quillaro::Playtest
