/*
 * Turns compiler type names into dotted ones; the short form is cut from the full one.
 */
#include "engine/core/TypeName.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <boost/core/demangle.hpp>

namespace Engine {

std::string FullNameOf(std::type_index type) {
    std::string name = boost::core::demangle(type.name());
    boost::erase_all(name, "(anonymous namespace)::");
    boost::replace_all(name, "::", ".");
    return name;
}

std::string ShortNameOf(std::type_index type) {
    std::string name = FullNameOf(type);
    // Cutting at '<' first keeps rfind from finding a dot inside the template arguments.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Engine
