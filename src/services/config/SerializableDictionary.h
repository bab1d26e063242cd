#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "services/Prelude.h"

namespace Services {

/// A map that content can set: a YAML map, kept in the file's order. Keys are scalars.
template <class Key, class Value>
using SerializableDictionary = OrderedMap<Key, Value>;

using StringStringSerializableDictionary = SerializableDictionary<std::string, std::string>;

} // namespace Services
