#pragma once

#include <functional>
#include <string>
#include <vector>

#include "styling/dress_up/ItemDragController.h"
#include "support/GameApp.h"

namespace Quillaro {

/// Opens every book of the content under test in the game, the boy's on the boy, with every item unlocked as after its
/// ad, and calls `visit` on each of its spreads with the items on it. Gives how many items the books place.
std::size_t VisitEverySpread(const std::function<void(Testing::GameApp&, const std::string& where,
                                                      const std::vector<std::string>& items)>& visit);

/// The garment of that name in the scene.
Ref<ItemDragController> ItemNamed(const std::string& name);

} // namespace Quillaro
