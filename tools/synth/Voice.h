// One note of one instrument: oscillators or noise, through a filter, under an envelope. The same note always gives
// the same samples.
#pragma once

#include <vector>

#include "Recipe.h"

namespace synth {

using Samples = std::vector<float>;

// The note and its release.
Samples RenderNote(const Instrument& instrument, int pitch, double length);

}  // namespace synth
