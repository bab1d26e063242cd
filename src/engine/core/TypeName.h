#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// The name with its namespaces, joined by dots: "Quillaro.Timeline.SceneDirector".
std::string FullNameOf(std::type_index type);

/// The name without namespaces or template arguments: "SceneDirector".
std::string ShortNameOf(std::type_index type);

} // namespace Engine
