/*
 * Declares the one call that adds the UI components to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

} // namespace Engine
