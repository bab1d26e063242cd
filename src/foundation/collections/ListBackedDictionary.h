#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "foundation/collections/Elements.h"

namespace Brevant {

/// A dictionary that can be saved to and restored from two lists. The lists are only a snapshot; the dictionary is the
/// live state, and JSON takes it as any other map.
template <class Key, class Value>
class ListBackedDictionary : public Engine::OrderedMap<Key, Value> {
public:
    using Engine::OrderedMap<Key, Value>::OrderedMap;

    std::vector<Key> keyData;
    std::vector<Value> valueData;

    void OnBeforeSerialize() {
        keyData = Elements::ToList(std::views::keys(*this));
        valueData = Elements::ToList(std::views::values(*this));
    }

    /// A repeated key takes its later value. Null keys and the tail of the longer list are ignored.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            if (!Elements::IsNull(keyData[i]))
                this->insert_or_assign(keyData[i], valueData[i]);
        }
    }

    DESCRIBE(ListBackedDictionary, (), keyData, valueData)
};

} // namespace Brevant
