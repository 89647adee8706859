#pragma once

#include "game/Prelude.h"

namespace game {

// For tools and tests: an entry of the save as it is stored in the preferences, decoded to its XML or plain
// text; else the plain preference of that key; else nothing.
std::optional<std::string> DescribeSaveEntry(std::string_view key);

}  // namespace game
