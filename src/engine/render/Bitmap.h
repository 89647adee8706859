#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory, top row first, each 0xAARRGGBB.
struct Bitmap {
    // Frees the surface. A null one gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);
    // The same, Padded, without the unpadded copy in between.
    static Bitmap AdoptPadded(SDL_Surface* surface);

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Vec2 Size() const { return {width, height}; }
    // Without its clear edges.
    Bitmap Trimmed() const;
    // With its edge pixels repeated once all round, so that filtering never reads a neighbour.
    Bitmap Padded() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
