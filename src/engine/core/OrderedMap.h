#pragma once

#include <tsl/ordered_map.h>

namespace Engine {

/// The default map: it keeps insertion order. Its iterators give const pairs (`it.value()` is the writable value),
/// and erasing moves the later values, so hold a pointer where callers keep a reference.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash>;

} // namespace Engine
