#include "styling/StylingTypes.h"

#include "styling/decoration/Decoration.h"
#include "styling/dolls/CharacterBone.h"
#include "styling/dolls/DollViews.h"
#include "styling/dress_up/BookController.h"
#include "styling/dress_up/DressUpItemController.h"
#include "styling/dress_up/ItemDragController.h"
#include "styling/make_up/MakeUpTypes.h"

namespace Quillaro {

// The make-up is registered from a file of its own: describing every type here made this the slowest file of the
// folder to compile.
void RegisterStylingTypes(TypeRegistry& types) {
    types.Add<PlayerInput, HandController, PageController>();
    types.Add<CharacterBone, DressUpDollView, DressUpBoyView, CutDollView>();
    types.Add<BookController, ItemDragController, ItemDropController, BtnItemAds>();
    RegisterMakeUpTypes(types);
    types.Add<DressUpItemController, ItemDrag, ItemDrop, RoomView>();
}

} // namespace Quillaro
