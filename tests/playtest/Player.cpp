/*
 * Plays the game as a person would, by taps, drags and swipes on the table. A signal from the
 * table keeps the phase up to date and starts a fresh visit, with its own notes, whenever the
 * phase changes. Each call of Move first clears away what covers the game, then takes one small
 * step for the current phase, or idles and records what it is waiting for. A phase's steps work
 * until its duties are done; the way out is clicked only then, and only if the caller allows it.
 */
#include "playtest/Player.h"

#include "game/data/BookData.h"
#include "game/diary/DiaryStory.h"
#include "game/level/LevelControllers.h"
#include "game/screens/ChoiceScreens.h"
#include "game/screens/DressUpScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/Popups.h"
#include "game/screens/WinScreen.h"
#include "platform/sdk/local/PlaceholderCard.h"
#include "styling/dress_up/ItemDragController.h"
#include "styling/make_up/BookMakeUpController.h"
#include "styling/make_up/BrushController.h"
#include "styling/make_up/FaceCare.h"
#include "styling/make_up/LipstickDrag.h"
#include "styling/make_up/MakeUpFace.h"
#include "styling/make_up/Swatches.h"
#include "template/feedback/NoticeBoard.h"

namespace Quillaro::Playtest {
namespace {

constexpr int fewestGarments = 4;
/// A person looks before she touches.
constexpr double secondsToLook = 1.3;

template <class T>
bool Has(const SceneObject& object) {
    return object.TryGet<T>() != nullptr;
}

template <class View>
std::vector<Ref<Button>> DollsOf(const View& view) {
    std::vector<Ref<Button>> buttons;
    buttons.reserve(view.ListBtnDiary.size());
    for (const auto& choice : view.ListBtnDiary)
        buttons.push_back(choice.btnDoll);
    return buttons;
}

/// The pans or lipsticks of one layer that the open spread shows.
std::vector<Ref<Component>> ColorsFor(ItemType layer) {
    // typeid compares the exact class, so a class derived from one of these would not be found.
    // Each layer other than EyeLiner and Blush is taken to be a lipstick's.
    return FindAll<Component>([layer](const Component& color) {
        return typeid(color) == (layer == ItemType::EyeLiner ? typeid(EyeLiner)
                                 : layer == ItemType::Blush  ? typeid(Blush)
                                                             : typeid(LipstickDrag));
    });
}

} // namespace

Player::Player(Table& table) : table(table) {
    // The phase is followed from the table's signal and not from Move, so it can change while a
    // step is still waiting on the table.
    table.framed.Subscribe(*this, &Player::Watch);
}

void Player::Watch() {
    // The exchange stores the new phase and yields the old one for the comparison. A change
    // replaces the whole visit, so isDone, the prizes and the spreads seen never carry over into
    // another phase.
    if (const Phase now = CurrentPhase(); now != std::exchange(phase, now))
        visit = {.start = table.Seconds()};
}

Ref<Button> Player::WayOut() const {
    // Takes the view's class from the member pointer and looks for such a view in the scene. A
    // screen that is not there gives an empty button, which callers have to test for.
    const auto of = []<class View>(Ref<Button> View::* button) {
        const Ref<View> view = Find<View>();
        return view ? (*view).*button : Ref<Button>();
    };
    switch (phase) {
    case Phase::Home:
        return of(&HomeScreenView::BtnStart);
    case Phase::DressUp:
        return of(&DressUpScreenView::BtnDone);
    case Phase::MakeUp:
        return of(&DressUpScreenView::BtnStartGame);
    case Phase::BoyDressUp:
        return of(&DressUpBoyScreenView::BtnStartGame);
    case Phase::Win:
        return of(&WinScreenView::BtnNo);
    default:
        return {};
    }
}

void Player::Move(bool mayLeaveNow) {
    // Kept for Leave, which is reached through the steps of several phases.
    mayLeave = mayLeaveNow;
    // Comes before the pause for looking, since a card or a notice can cover the game at any
    // moment of a phase.
    if (ClearAway())
        return;
    if (SecondsHere() < secondsToLook)
        return Idle("the phase to begin");

    switch (phase) {
    case Phase::Loading:
        Shoot("loading");
        return Idle("the main scene");
    case Phase::DollChoice:
        if (const auto screen = Screen<ChooseDiaryScreenPresenter>())
            return Choose(DollsOf(*screen->View), screen->View->BtnLeft, screen->View->BtnRight);
        return Idle("the choice of a doll");
    case Phase::BoyChoice:
        if (const auto screen = Screen<ChooseBoyDollScreenPresenter>())
            return Choose(DollsOf(*screen->View), screen->View->BtnLeft, screen->View->BtnRight);
        return Idle("the choice of a boy");
    case Phase::Home:
        return LeafThroughDiary();
    case Phase::Opening:
        // A new name every 2.5 seconds: six seconds in, 6 / 2.5 is cut to 2 and the picture is
        // called opening-3.
        Shoot(fmt::format("opening-{}", static_cast<int>(SecondsHere() / 2.5) + 1));
        return Idle("the dress-up");
    case Phase::DressUp:
        return Dress(DollType::MainCharacter);
    case Phase::BoyDressUp:
        return Dress(DollType::Boy);
    case Phase::MakeUp:
        return MakeUp();
    case Phase::Story:
        return WatchStory();
    case Phase::Win:
        return TakeBonus();
    case Phase::Pasting:
        Shoot(fmt::format("pasting-{}", static_cast<int>(SecondsHere() / 3.5) + 1));
        return Idle("the diary to be written");
    }
}

/// Deals with whatever covers the game; false when nothing does.
bool Player::ClearAway() {
    const auto notice = Find<Kandrel::NoticeBoard>(&Kandrel::NoticeBoard::IsShowing);
    // The flag falls only when no notice is showing, so each one is reported once however many
    // taps it takes to close it.
    if (!notice)
        isNoticeReported = false;
    // An ad goes before a notice that shows at the same time; the notice is dealt with by a later
    // call. The wait outlasts the ad's countdown.
    if (const auto card = Find<Platform::PlaceholderCard>(&Platform::PlaceholderCard::fullScreen)) {
        table.Shoot(card->Object().name);
        table.Wait(card->rewardSeconds + 0.2);
        Click(card->close);
        return true;
    }
    if (notice) {
        if (!std::exchange(isNoticeReported, true))
            Report(fmt::format("told: {}", notice->txtNotice->text));
        table.Shoot("notice");
        table.Wait(1);
        Click(notice->btnOk);
        return true;
    }
    if (phase == Phase::Loading)
        return false;
    if (const auto settings = Screen<SettingPopupPresenter>()) {
        Click(settings->View->BtnClose);
        return true;
    }
    return false;
}

void Player::Choose(const std::vector<Ref<Button>>& dolls, const Ref<Button>& left, const Ref<Button>& right) {
    Shoot(phase == Phase::DollChoice ? "doll-choice" : "boy-choice");
    // Rolled once in a visit: below nought means one step left, above it one step right, and
    // nought none. The exchange then leaves nought behind, so the next call goes on to choose.
    if (!visit.steps)
        visit.steps = table.Roll(3) - 1;
    if (const int step = std::exchange(*visit.steps, 0)) {
        Click(step < 0 ? left : right);
        return table.Wait(0.5);
    }
    const auto middle = std::ranges::find_if(dolls, [](const Ref<Button>& doll) { return doll->interactable; });
    middle != dolls.end() ? Click(*middle) : Idle("a doll that can be chosen");
}

void Player::LeafThroughDiary() {
    const auto diary = Find<BaseDiaryStory>();
    const auto screen = Screen<HomeScreenPresenter>();
    if (!diary || !screen || !screen->View->BtnStart->interactable)
        return Idle("the diary to lie open");
    Shoot(fmt::format("diary-{}", diary->Index));
    if (!hasReadDiary) {
        // The referee reads over her shoulder, which takes a page that has lain open for a moment.
        const int spread = diary->Index;
        table.Wait(0.6);
        // The page may have been turned, or the diary taken away, during the wait. Only a spread
        // that stayed open throughout counts as read.
        if (!diary || diary->Index != spread)
            return;
        visit.spreadsSeen.insert(spread);
        const int last = CommonService::GetIndex(CurrentLevel());
        // The highest spread not yet seen. With a last spread of 3 and both 3 and 2 seen, this
        // ends at 1, so from spread 2 she turns back. Once 1 is seen as well it ends at 0, and the
        // diary is read.
        int unread = last;
        while (visit.spreadsSeen.contains(unread))
            --unread;
        if (unread > 0)
            return Click(unread < spread ? screen->View->BtnPrev : screen->View->BtnNext);
        // Belongs to the player and not to the visit, so she reads the diary through once and goes
        // straight on in later levels.
        hasReadDiary = true;
    }
    Leave();
}

void Player::ReadBook(DollType doll) {
    const std::string file =
        doll == DollType::Boy ? boyPageFile : PageFileOf(Service<LevelManager>().GetCurrentLevel());
    BookPages pages;
    // The game has said what is wrong with it; she looks at what the book shows.
    try {
        pages = ReadPageFile(*AssetDatabase::Current().Load<TextAsset>(file));
    } catch (const ContentError&) {
    }
    // Two pages make a spread, so twelve pages give six. A file that could not be read leaves no
    // pages and a count of 0, which still marks the book as read and keeps Dress from reading it
    // again.
    visit.spreadCount = static_cast<int>(pages.size()) / 2;
    // A set, so that a garment listed on several pages counts once. It borrows the names from
    // `pages` and must not outlive it.
    std::set<std::string_view> garments;
    for (const auto& [page, entries] : pages) {
        for (const BookData& entry : entries) {
            // What the book leaves out, she never sees.
            if (AssetDatabase::Current().Contains(entry.Item) && Service<ItemOffsetBlueprint>().contains(entry.Item))
                garments.insert(entry.Item);
            if (std::ranges::count(Service<UserData>().ItemAds, entry.Item) > 0)
                visit.prizes.push_back(entry.Item);
        }
    }
    visit.garmentCount = garments.size();
}

/// She fills every slot that is still free.
bool Player::IsWanted(const ItemDragController& item, DollType doll) const {
    using enum ItemType;
    const auto isFree = [doll](ItemType slot) { return Worn(doll, slot).empty(); };
    const ItemType slot = item.GetItemType();
    // A full outfit takes the place of both shirt and trousers, so it needs all three slots free.
    // A shirt or trousers needs its own slot and no full outfit; any other garment needs just its
    // own slot.
    if (slot == ShirtFull)
        return isFree(ShirtFull) && isFree(Shirt) && isFree(Pant);
    return isFree(slot) && ((slot != Shirt && slot != Pant) || isFree(ShirtFull));
}

void Player::Dress(DollType doll) {
    const std::string_view who = doll == DollType::Boy ? "boy" : "girl";
    if (!visit.spreadCount)
        ReadBook(doll);
    const GameLevelData& level = Service<GameLevelData>();
    // An item already picked has to be placed before anything else is looked at.
    if (level.ItemModel)
        return PutOn(level.ItemModel->ItemName);
    if (IsPageTurning())
        return Idle("the page to turn");
    if (!IsHandAway())
        return Idle("the hand to leave");
    Shoot(fmt::format("{}-book-{}", who, level.BookDressUpIndex));

    const auto isPrize = [this](const std::string& name) { return std::ranges::count(visit.prizes, name) > 0; };
    // One prize put on is enough, so the whole list is dropped. To be done she also needs as many
    // spreads seen as the book has, and four garments on, or three where the book offers only
    // three.
    if (std::ranges::any_of(level.ListItemDress, isPrize))
        visit.prizes.clear();
    // A book that offers too little is a fault that the game has told; she takes what there is.
    if (visit.prizes.empty() && std::ssize(visit.spreadsSeen) >= *visit.spreadCount &&
        level.ListItemDress.size() >= std::min<std::size_t>(fewestGarments, visit.garmentCount))
        visit.isDone = true;
    // A pick that came to nothing switches Done off until something else has been put on.
    const Ref<Button> wayOut = WayOut();
    // Even when she is done the button may be switched off. She then goes on below, where a
    // finished visit accepts any garment that can be picked, wanted or not.
    if (visit.isDone && wayOut && wayOut->interactable) {
        Shoot(fmt::format("{}-dressed", who));
        return Leave();
    }

    const auto isAnything = [](const SceneObject&) { return true; };
    const auto onPage = FindAll<ItemDragController>(
        [&](const ItemDragController& item) { return item.Page == level.BookDressUpIndex && !item.IsDressUp(); });
    std::vector<Ref<ItemDragController>> wanted, prizes;
    for (const Ref<ItemDragController>& item : onPage) {
        if (isPrize(item->ItemName()))
            prizes.push_back(item);
        else if (item->Object().Get<Collider2D>().IsRunning() && (visit.isDone || IsWanted(*item, doll)))
            wanted.push_back(item);
    }
    if (!prizes.empty()) {
        // A prize stays locked for as long as a button for its ad hangs on it.
        const auto isLocked = [](const Ref<ItemDragController>& item) {
            return !item->Object().GetAllInChildren<BtnItemAds>().empty();
        };
        // A prize already won is picked before another ad is asked for.
        if (const auto won = std::ranges::find_if_not(prizes, isLocked); won != prizes.end())
            return TapAt(FindReach((*won)->Object(), isAnything), (*won)->ItemName());
        const SceneObject& locked = table.PickFrom(prizes)->Object();
        return TapAt(FindReach(locked.GetAllInChildren<BtnItemAds>().front()->Object(), isAnything),
                     "the ad for " + locked.name);
    }
    if (!wanted.empty()) {
        visit.fruitlessSwipes = 0;
        const SceneObject& item = table.PickFrom(wanted)->Object();
        return TapAt(FindReach(item, isAnything), item.name);
    }
    // A spread counts as seen only when nothing on it is wanted any more, not as soon as it opens.
    visit.spreadsSeen.insert(level.BookDressUpIndex);
    // Twice round a book that the game could show only in part, and nothing more to wear: she makes do.
    if (++visit.fruitlessSwipes > 2 * std::max(*visit.spreadCount, 1) &&
        std::ssize(visit.spreadsSeen) >= *visit.spreadCount)
        visit.isDone = true;
    Swipe();
}

/// By a tap on the doll or by carrying it there.
void Player::PutOn(const std::string& itemName) {
    const auto zone = Find<ItemDropController>(
        [](const ItemDropController& zone) { return zone.Object().Get<Collider2D>().IsRunning(); });
    const auto item =
        Find<ItemDragController>([&](const ItemDragController& item) { return item.ItemName() == itemName; });
    const std::optional<Vector2> goal = zone ? FindReach(zone->Object()) : std::nullopt;
    const std::optional<Vector2> grip = item ? FindReach(item->Object()) : std::nullopt;
    // Without a grip, or on half of the rolls, she taps the place instead. If the place itself is
    // missing, TapAt only idles and says so.
    if (!goal || !grip || table.Roll(2) == 0)
        return TapAt(goal, "the place for " + itemName);
    waitingFor = itemName + " to be worn";
    table.Press(*grip);
    // Stops halfway so that the picture shows the item in her hand.
    table.Move(glm::mix(*grip, *goal, 0.5f), 10);
    Shoot("carrying");
    table.Move(*goal, 10);
    table.Release();
}

void Player::MakeUp() {
    const auto isReady = [](const MakeUpTool& tool) {
        const bool isCleaner = tool.GetItemType() == ItemType::Cleaner;
        return tool.CanDrag() && !isCleaner;
    };
    const auto tool = Find<MakeUpTool>(isReady);
    if (tool) {
        // It may still be on its way to where it waits.
        table.Wait(tool->GetItemType() == ItemType::Acne ? 1 : 0.4);
        // The wait may have seen the tool removed or taken out of use, so it is looked at again
        // before it is gripped.
        return tool && isReady(*tool) ? Apply(*tool) : void();
    }
    if (!IsHandAway())
        return Idle("the hand to leave");
    const auto book = Find<BookMakeUpController>();
    if (!book || book->Object().Position().y < -0.31f || IsPageTurning())
        return Idle("the book of colours to lie open");

    const auto isMissing = [](ItemType layer) { return Worn(DollType::MainCharacter, layer).empty(); };
    // One colour for each layer is enough. The first one put on already fills its slot, so nothing
    // is replaced.
    if (visit.isDone || std::ranges::none_of(colorSlots, isMissing)) {
        Shoot("made-up");
        return Leave();
    }
    for (const ItemType layer : colorSlots) {
        // A layer that is missing but has no colours on the open spread is passed over. When that
        // goes for all of them, she swipes to another spread.
        if (const auto colors = ColorsFor(layer); isMissing(layer) && !colors.empty()) {
            Shoot("book-of-" + TextOf(layer));
            visit.fruitlessSwipes = 0;
            return TapAt(FindReach(table.PickFrom(colors)->Object(), Has<IPointerDown>), "a " + TextOf(layer));
        }
    }
    // A book whose colours the game could not read, she has leafed through in vain; she starts with what she has.
    constexpr int makeUpSpreads = 3;
    if (++visit.fruitlessSwipes > 2 * makeUpSpreads)
        visit.isDone = true;
    Swipe();
}

void Player::Apply(const MakeUpTool& tool) {
    const ItemType type = tool.GetItemType();
    // The tool is dragged to the middle of the zone that has the same type; a zone for another
    // tool does not do.
    const auto zone = Find<WipeZone>([type](const WipeZone& zone) { return zone.GetItemType() == type; });
    const std::optional<Vector2> grip = FindReach(tool.Object(), Has<IDrag>);
    if (!zone || !grip)
        return Idle("a grip on " + tool.Object().name);
    waitingFor = tool.Object().name + " to be applied";
    Shoot("tool-" + TextOf(type));
    table.Drag(*grip, ToScreen(zone->Object().Get<Collider2D>().Bounds().Center()));
}

void Player::WatchStory() {
    const auto level = Find<BaseLevelController>();
    if (!level || !level->IsWaiting()) {
        Shoot(fmt::format("story-{}{}", CurrentStateName() == "GamePlayState" ? "" : "with-boy-",
                          static_cast<int>(SecondsHere() / 2.5) + 1));
        return Idle("the story to go on");
    }
    table.Wait(0.5);
    Shoot(fmt::format("waiting-{}", Service<GameLevelData>().CurrentScene));
    // The hint is known only by its object's name, so renaming that object would leave her waiting
    // here. Without it TapAt gets no point and idles.
    const auto hint = Find<Component>([](const Component& found) { return found.Object().name == "Target"; });
    TapAt(hint ? std::optional(ToScreen(hint->Object().Position())) : std::nullopt, "the story's hint");
}

void Player::TakeBonus() {
    const auto screen = Screen<WinScreenPresenter>();
    if (!screen)
        return Idle("the win screen");
    Shoot("win");
    // The claim button is clicked for as long as it is active; only after that does she turn to
    // the way out.
    screen->View->BtnClaim->Object().IsActiveSelf() ? Click(screen->View->BtnClaim) : Leave();
}

void Player::Leave() {
    // The first call in an unfinished visit only marks it done and idles. A later call clicks,
    // provided that the caller allows it and the button exists, so the phase never ends in the
    // same step that finishes its duties.
    const bool wasDone = std::exchange(visit.isDone, true);
    const Ref<Button> wayOut = WayOut();
    wasDone&& mayLeave&& wayOut ? Click(wayOut) : Idle("the button that leads on");
}

void Player::Idle(std::string what) {
    // Keeps what she is waiting for in words, so that a run that gets stuck can be explained.
    waitingFor = std::move(what);
    table.Wait(0.1);
}

void Player::Click(const Ref<Button>& button) {
    TapAt(EventSystem::FindTapPoint(button->Object()), button->Object().Path());
}

void Player::TapAt(std::optional<Vector2> point, std::string what) {
    // A point may be missing because its target is hidden or covered for the moment. That is no
    // failure: she idles, and a later call of Move tries again.
    if (!point)
        return Idle(what + " to come within reach");
    table.Tap(*point);
    Idle("an answer to her tap on " + what);
}

void Player::Swipe() {
    const std::optional<Vector2> from = FindFreeSpot();
    // Leftwards by a fifth of the screen's width, which is 216 pixels on one of 1080.
    if (from)
        table.Drag(*from, *from - Vector2(0.2f * static_cast<float>(ScreenSize().x), 0), 6);
    Idle(from ? "her swipe to turn the page" : "room to swipe");
}

void Player::Shoot(std::string_view moment) {
    // Pictures carry the level in their name, as in level3-win, so that levels do not mix; during
    // loading the name is left plain.
    table.Shoot(phase == Phase::Loading ? std::string(moment) : fmt::format("level{}-{}", CurrentLevel(), moment));
}

} // namespace Quillaro::Playtest
