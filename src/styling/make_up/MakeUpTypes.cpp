/*
 * Registers the make-up components in two calls on one registry: first the view, bone controller
 * and drop types, then the book, the tools and the swatches.
 */
#include "styling/make_up/MakeUpTypes.h"

#include "styling/make_up/BookMakeUpController.h"
#include "styling/make_up/BrushController.h"
#include "styling/make_up/FaceCare.h"
#include "styling/make_up/LipstickDrag.h"
#include "styling/make_up/MakeUpFace.h"
#include "styling/make_up/Swatches.h"

namespace Quillaro {

void RegisterMakeUpTypes(TypeRegistry& types) {
    types.Add<MakeUpView, MakeUpBoneController, MakeUpDrop, FaceCreamDrop, MakeUpCleanerDrop>();
    // The shared bases MakeUpTool and Swatch are not listed, since neither can be created by
    // itself.
    types.Add<BookMakeUpController, FaceCreamDrag, MakeUpCleanerDrag, BrushController, LipstickDrag, EyeLiner, Blush>();
}

} // namespace Quillaro
