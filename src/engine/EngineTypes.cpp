#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ObjectTemplate>();
    types.Add<Camera, SortingGroup, SpriteRenderer, Label, BoxCollider2D, AudioSource>();
    RegisterUiTypes(types);
}

} // namespace Engine
