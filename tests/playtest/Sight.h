#pragma once

#include "engine/di/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/data/GameEnums.h"
#include "game/services/ScreenHandler.h"

/// What can be seen of the game now. Nothing here changes it.
namespace Quillaro::Playtest {

/// In the order in which a level goes through them, the boy's two lying within the story.
BOOST_DEFINE_ENUM_CLASS(Phase, Loading, DollChoice, Home, Opening, DressUp, MakeUp, Story, BoyChoice, BoyDressUp, Win,
                        Pasting)

Phase CurrentPhase();
/// The game's own name for where it is.
std::string CurrentStateName();

template <class T>
T& Service() {
    return SceneLoader::Current().CurrentContainer().Resolve<T>();
}
int CurrentLevel();
int Coins();

/// Empty unless it is on top.
template <class Presenter>
Ref<Presenter> Screen() {
    return Service<ScreenHandler>().CurrentActiveScreen().As<Presenter>();
}

/// The active ones.
template <class T, class Predicate>
std::vector<Ref<T>> FindAll(Predicate matches) {
    std::vector<Ref<T>> found = World::Current().FindAll<T>();
    std::erase_if(found, [&](const Ref<T>& component) { return !std::invoke(matches, *component); });
    return found;
}
template <class T, class Predicate = bool (*)(const T&)>
Ref<T> Find(Predicate matches = [](const T&) { return true; }) {
    const std::vector<Ref<T>> found = FindAll<T>(matches);
    return found.empty() ? Ref<T>() : found.front();
}

bool IsHandAway();
/// The book takes no touch while a page is in the air.
bool IsPageTurning();

Vector2 ToScreen(Vector2 world);
/// A point of the object's collider that is on the screen and not under the interface. With `isRival`, also not
/// beneath the collider of any object for which that holds.
std::optional<Vector2> FindReach(const SceneObject& object,
                                 const std::function<bool(const SceneObject&)>& isRival = {});
/// A point that is neither interface nor collider, from which a swipe can start.
std::optional<Vector2> FindFreeSpot();

/// The garments on a figure and the colours on its face, in words. It leaves out what the diary does not show.
std::string LookOf(const SceneObject& figure);
/// The same for what the saved game holds.
std::string StoredLook(DollType doll, int level);
/// The colours on the close-up face of the make-up phase, in the same words.
std::string MakeUpOnFace();
/// The colours that the saved game holds, in the same words.
std::string StoredMakeUp(DollType doll, int level);
/// What the doll being dressed has in that slot; empty for nothing.
std::string Worn(DollType doll, ItemType slot);

inline constexpr std::array garmentSlots{
    ItemType::Hair, ItemType::HairAccessory, ItemType::Earring, ItemType::Shirt, ItemType::ShirtFull, ItemType::Jacket,
    ItemType::Pant, ItemType::Bracelet,      ItemType::Hand,    ItemType::Sock,  ItemType::Shoes,     ItemType::Item};
inline constexpr std::array colorSlots{ItemType::EyeLiner, ItemType::Lipstick, ItemType::Blush};

} // namespace Quillaro::Playtest
