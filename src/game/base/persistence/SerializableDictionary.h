#pragma once

#include "game/Prelude.h"

namespace game {

// The dictionary of saved records. It keeps its entries in the order they were added, and is saved as one
// `item` with a `key` and a `value` per entry. A derived class's described fields follow the items.
template <class K, class V>
using SerializableDictionary = OrderedMap<K, V>;

}  // namespace game
