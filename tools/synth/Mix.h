// Turns a recipe into finished samples: its layers summed, a room put round them, the ends made clean and the whole
// brought to the recipe's loudness.
#pragma once

#include <vector>

#include "Recipe.h"
#include "Voice.h"

namespace synth {

// One channel for an effect, two for music.
using Channels = std::vector<Samples>;

Channels Mix(const Recipe& recipe);

}  // namespace synth
