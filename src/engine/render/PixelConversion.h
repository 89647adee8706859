#pragma once

#include <cstdint>

namespace engine {

// Pixels from one of SDL's formats into another, row by row, as SDL_ConvertPixels does, for the formats whose
// channels are whole bytes packed into three or four (RGB24, ARGB8888, ABGR8888, RGB888 and their kin), and a copy
// between any two of the same format. A format without alpha is read as opaque. Says false, writing nothing, for
// any other pair.
bool ConvertPixels(int width, int height, std::uint32_t fromFormat, const void* from, int fromPitch,
                   std::uint32_t toFormat, void* to, int toPitch);

}  // namespace engine
