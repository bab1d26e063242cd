/*
 * Puts copies of card templates on the screen, lets full-screen ones seize the input, and switches
 * a rewarding card from waiting to earned.
 */
#include "platform/sdk/local/PlaceholderCard.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"

namespace Platform {

Ref<PlaceholderCard> PlaceholderCard::Open(std::string_view address) {
    const auto original = AssetDatabase::Current().Load<ObjectTemplate>(address);
    World& world = World::Current();
    const Ref<SceneObject> object = world.Instantiate(original->Root());
    // In the persistent scene the card is not tied to the scene that was current when it opened.
    world.MoveToScene(*object, world.PersistentScene());
    return object->Get<PlaceholderCard>();
}

bool PlaceholderCard::IsScreenTaken() {
    return std::ranges::any_of(World::Current().FindAll<PlaceholderCard>(),
                               [](const Ref<PlaceholderCard>& card) { return card->fullScreen; });
}

void PlaceholderCard::Awake() {
    // Read only here, so setting `fullScreen` after `Awake` does not seize the input.
    if (fullScreen)
        Input::Current().Seize(*this);
}

void PlaceholderCard::ShowCountdown(int secondsLeft) {
    countdown->text = std::to_string(secondsLeft);
    // Exactly one of the two is active: 3 shows `whileWaiting`, 0 or less shows `onceEarned`.
    whileWaiting->SetActive(secondsLeft > 0);
    onceEarned->SetActive(secondsLeft <= 0);
}

} // namespace Platform
