#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ObjectTemplate.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<ObjectTemplate>();
}

} // namespace Engine
