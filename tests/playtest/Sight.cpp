/*
 * Reads the running game for the play test: its phase, the points where a finger can reach an
 * object, and the clothes and colours of a figure. Services are resolved anew on each call from
 * the current scene's container, so nothing here goes stale when a scene changes. Looks come from
 * the scene or from the save, and both sides use the same slot order and wording, so that two
 * strings can be compared directly. Points are chosen in screen pixels and turned into world
 * positions for the physics.
 */
#include "playtest/Sight.h"

#include "engine/device/Device.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/FaceLayers.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/WinScreen.h"
#include "game/states/BoyStates.h"
#include "game/states/GameStateController.h"
#include "game/states/LevelStates.h"
#include "game/states/OpeningStates.h"
#include "styling/hand/HandController.h"
#include "styling/input/PlayerInputSystem.h"
#include "styling/make_up/MakeUpFace.h"

namespace Quillaro::Playtest {
namespace {

// Null until the main scene is loaded and its container knows the controller; callers have to take
// that as loading.
const GameStateController* Flow() {
    if (!World::Current().FindScene(SceneName::MainScene))
        return nullptr;
    return SceneLoader::Current().CurrentContainer().TryResolve<GameStateController>();
}

Vector2 ToWorld(Vector2 screen) {
    return Camera::Main()->ScreenToWorldPoint(screen);
}

/// From the middle of the area outwards.
std::optional<Vector2> FindPoint(Rect area, const std::function<bool(Vector2 world)>& suits) {
    // Leaves out the outermost pixel on each side: at 720 by 1280 the points run from 1, 1 to 719,
    // 1279.
    const Rect screen{Vector2(1), Vector2(ScreenSize()) - 1.f};
    // Up to 49 points are tried. In an area from x 100 to 300 the order is 200, 170, 230, 140,
    // 260, 110, 290.
    constexpr std::array shares{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vector2 point = area.min + area.Size() * Vector2(x, y);
            // An area that lies partly off the screen or under the interface still gives a point,
            // as each candidate is judged by itself.
            if (screen.Contains(point) && !EventSystem::IsOverUi(point) && suits(ToWorld(point)))
                return point;
        }
    }
    return std::nullopt;
}

// LookOf and StoredLook both ask this, so a slot is left out on both sides or on neither.
bool IsShownInDiary(ItemType slot) {
    return slot != ItemType::Earring && slot != ItemType::Bracelet;
}

// Seen and stored colours both go through this one format; a second wording anywhere would make
// equal looks differ.
std::string Describe(ItemType layer, Color color) {
    return fmt::format("{}#{}", TextOf(layer), ColorConverter::ColorToHex(color));
}

} // namespace

Phase CurrentPhase() {
    const GameStateController* flow = Flow();
    if (!flow)
        return Phase::Loading;
    if (flow->IsIn<FirstTimeOpenGameState>())
        return Phase::DollChoice;
    if (flow->IsIn<CutDollState, PreDressUpDollState>())
        return Phase::Opening;
    if (flow->IsIn<DressUpState>())
        return Phase::DressUp;
    if (flow->IsIn<MakeUpState>())
        return Phase::MakeUp;
    // Once the boy is dressed the phase is Story again, so a level can enter Story more than once.
    if (flow->IsIn<GamePlayState, DressUpBoyStateDone>())
        return Phase::Story;
    if (flow->IsIn<FirstDressUpBoyState>())
        return Phase::BoyChoice;
    if (flow->IsIn<DressUpBoyState>())
        return Phase::BoyDressUp;
    if (flow->IsIn<WinGameState>())
        return Phase::Win;
    // The last state stays current on the home screen, which opens once the diary is written: until then the win's
    // screen, the empty one or none is on top. The stored places tell nothing, since those of later levels stay stored
    // when the progress was lost and begun again.
    const Ref<IScreenPresenter> top = Service<ScreenHandler>().CurrentActiveScreen();
    const bool isWriting = !top || top.As<WinScreenPresenter>() || top.As<NothingScreenPresenter>();
    // A state that matched nothing above is Home whatever screen is on top; the screen matters
    // only in EndGameState.
    return flow->IsIn<EndGameState>() && isWriting ? Phase::Pasting : Phase::Home;
}

std::string CurrentStateName() {
    const IState* state = Flow() ? Flow()->CurrentState() : nullptr;
    // Dereferencing makes typeid give the class of the running state instead of the interface.
    return state ? std::string(ShortNameOf(typeid(*state))) : "the loading scene";
}

int CurrentLevel() {
    return Service<KandrelLevelDataController>().CurrentLevel();
}

int Coins() {
    return Service<KandrelInventoryDataController>().GetCurrencyValue();
}

bool IsHandAway() {
    return Service<HandController>().Hand().Position().y < -50;
}

bool IsPageTurning() {
    return !Service<IPlayerInputSystem>().IsActive();
}

Vector2 ToScreen(Vector2 world) {
    return Camera::Main()->WorldToScreenPoint(world);
}

// Only the first running collider counts. Without one the object cannot be pressed, and the result
// is empty.
std::optional<Vector2> FindReach(const SceneObject& object, const std::function<bool(const SceneObject&)>& isRival) {
    // A garment is pressed by its rectangle in the book and by its pictures once worn.
    const auto isRunningCollider = [](const std::shared_ptr<Component>& component) {
        return component->IsRunning() && Cast<Collider2D>(component.get());
    };
    const auto found = std::ranges::find_if(object.Components(), isRunningCollider);
    if (found == object.Components().end())
        return std::nullopt;
    const auto* collider = Cast<Collider2D>(found->get());
    // The bounds are a box that the collider need not fill, so a raycast has to confirm each
    // candidate.
    return FindPoint({ToScreen(collider->Bounds().min), ToScreen(collider->Bounds().max)}, [&](Vector2 world) {
        std::array<RaycastHit2D, 16> hits;
        // Hits are read in the order the raycast gives them, 16 at most, and only the part of the
        // array that it filled. Whichever comes first, the object or a rival, decides; other
        // colliders are passed over.
        for (const RaycastHit2D& hit : std::span(hits).first(Physics2D::Current().Raycast(world, {}, hits))) {
            if (&hit.collider->Object() == &object)
                return true;
            if (isRival && isRival(hit.collider->Object()))
                return false;
        }
        return false;
    });
}

std::optional<Vector2> FindFreeSpot() {
    const Vector2 screen = ScreenSize();
    // The right 70% of the lower half: at 720 by 1280, x from 216 to 720 and y from 0 to 640, with
    // 468, 320 tried first.
    return FindPoint({screen * Vector2(0.3f, 0), screen * Vector2(1, 0.5f)},
                     [](Vector2 world) { return !Physics2D::Current().Raycast(world); });
}

std::string LookOf(const SceneObject& figure) {
    std::vector<std::string> words;
    for (const ItemType slot : garmentSlots) {
        const Ref<SceneObject> bone = figure.Find("Bones/" + TextOf(slot));
        if (!bone || !IsShownInDiary(slot))
            continue;
        for (const auto& garment : bone->Children()) {
            // An inactive garment may still hang on the bone. The object's name goes into the
            // look, so it has to equal the stored item for the two looks to match.
            if (garment->IsActiveInHierarchy())
                words.push_back(garment->name);
        }
    }
    if (const auto* face = figure.TryGet<FaceLayers>()) {
        // Runs parallel to colorSlots, eye liner, lipstick, blush; a change of order in one would
        // label the colours wrongly.
        const std::array layers{face->eyeLiner, face->lipstick, face->blush};
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i]->IsRunning())
                words.push_back(Describe(colorSlots[i], layers[i]->color));
        }
    }
    return fmt::format("{}", fmt::join(words, " "));
}

std::string StoredLook(DollType doll, int level) {
    // A slot without data and one that holds an empty string both count as nothing worn.
    const auto stored = [&](ItemType slot) { return Service<ItemService>().GetData(doll, slot, level).value_or(""); };
    std::vector<std::string> words;
    for (const ItemType slot : garmentSlots) {
        if (IsShownInDiary(slot) && !stored(slot).empty())
            words.push_back(stored(slot));
    }
    // Added only when there is some: an empty word would leave a space at the end, and a figure
    // without make-up would no longer match.
    if (const std::string colors = StoredMakeUp(doll, level); !colors.empty())
        words.push_back(colors);
    return fmt::format("{}", fmt::join(words, " "));
}

std::string MakeUpOnFace() {
    std::vector<std::string> words;
    for (const ItemType layer : colorSlots) {
        // A layer without an active zone, or whose renderer is not running, is left out, just as
        // StoredMakeUp leaves out an empty slot.
        const auto zone = Find<MakeUpDrop>([layer](const MakeUpDrop& found) { return found.GetItemType() == layer; });
        if (zone && zone->SpriteRenderer().IsRunning())
            words.push_back(Describe(layer, zone->SpriteRenderer().color));
    }
    return fmt::format("{}", fmt::join(words, " "));
}

std::string StoredMakeUp(DollType doll, int level) {
    std::vector<std::string> words;
    for (const ItemType layer : colorSlots) {
        const std::string stored = Service<ItemService>().GetData(doll, layer, level).value_or("");
        // The save holds a key, not a colour, so it is looked up to give the same hex digits as
        // the renderer's colour.
        if (!stored.empty())
            words.push_back(Describe(layer, Service<MiscParamColorBlueprint>().GetColorOrWhite(layer, stored)));
    }
    return fmt::format("{}", fmt::join(words, " "));
}

std::string Worn(DollType doll, ItemType slot) {
    // Asks the save, not the scene: a garment counts from the moment the game has stored it for
    // this level.
    return Service<ItemService>().GetData(doll, slot, CurrentLevel()).value_or("");
}

} // namespace Quillaro::Playtest
