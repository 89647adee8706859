#pragma once

#include <vector>

namespace game {

// Where a part marks that its record changed since it last wrote it: the flags that its Save checks before it
// writes. The hub reads them without asking the part, so that a periodic save asks only the parts that changed.
// A flag must stay where it was found for as long as the part lives.
using SaveMarks = std::vector<const bool*>;

}  // namespace game
