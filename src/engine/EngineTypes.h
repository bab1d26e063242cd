#pragma once

namespace Engine {

class TypeRegistry;

/// The engine's components and assets, by the names that content uses.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace Engine
