#include "styling/StylingTypes.h"

#include "styling/decoration/Decoration.h"
#include "styling/dolls/CharacterBone.h"
#include "styling/dolls/DollViews.h"
#include "styling/dress_up/BookController.h"
#include "styling/dress_up/DressUpItemController.h"
#include "styling/dress_up/ItemDragController.h"
#include "styling/make_up/BookMakeUpController.h"
#include "styling/make_up/BrushController.h"
#include "styling/make_up/FaceCare.h"
#include "styling/make_up/LipstickDrag.h"
#include "styling/make_up/MakeUpFace.h"
#include "styling/make_up/Swatches.h"

namespace Quillaro {

void RegisterStylingTypes(TypeRegistry& types) {
    types.Add<PlayerInput, HandController, PageController>();
    types.Add<CharacterBone, DressUpDollView, DressUpBoyView, CutDollView>();
    types.Add<BookController, ItemDragController, ItemDropController, BtnItemAds>();
    types.Add<MakeUpView, MakeUpBoneController, MakeUpDrop, FaceCreamDrop, MakeUpCleanerDrop>();
    types.Add<BookMakeUpController, FaceCreamDrag, MakeUpCleanerDrag, BrushController, LipstickDrag, EyeLiner, Blush>();
    types.Add<DressUpItemController, ItemDrag, ItemDrop, RoomView>();
}

} // namespace Quillaro
