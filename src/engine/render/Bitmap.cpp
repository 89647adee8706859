/*
 * Converts SDL surfaces to 0xAARRGGBB bitmaps and makes trimmed or padded copies of bitmaps.
 * Trimmed and Padded both copy a window through Cut, one lying within the source and the other
 * reaching a pixel beyond it on every side. AdoptPadded instead converts straight into the middle
 * of a larger buffer and fills the border in place. Both adopting functions free the surface only
 * after the conversion has read its pixels.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Parts of the window outside the source repeat its edge.
Bitmap Cut(const Bitmap& source, int left, int top, int width, int height) {
    Bitmap cut{width, height};
    cut.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            cut.pixels.push_back(source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1)));
    return cut;
}

}  // namespace

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
    // The pixels are not cleared as they are sized, so a conversion that fails leaves them clear here.
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4) != 0)
        std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0u);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::AdoptPadded(SDL_Surface* surface) {
    if (!surface) return {};
    // A picture without pixels stays empty, which is how a failed rasterising shows, rather than a padded border.
    if (surface->w == 0 || surface->h == 0) {
        SDL_FreeSurface(surface);
        return {};
    }
    const int width = surface->w + 2;
    const int height = surface->h + 2;
    Bitmap padded{width, height};
    padded.pixels.resize(static_cast<std::size_t>(width) * height);
    std::uint32_t* const rows = padded.pixels.data();
    // The first pixel lands one row down and one column in, and the padded pitch, in bytes, skips
    // the border between rows: a 3 by 2 picture gets a 5 by 4 buffer and starts at index 6.
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, rows + width + 1, width * 4) != 0)
        std::fill(padded.pixels.begin(), padded.pixels.end(), 0u);
    SDL_FreeSurface(surface);
    // The sides go first, so that the whole rows copied below carry the corners with them.
    for (int y = 1; y < height - 1; ++y) {
        std::uint32_t* const row = rows + static_cast<std::ptrdiff_t>(y) * width;
        row[0] = row[1];
        row[width - 1] = row[width - 2];
    }
    std::copy_n(rows + width, width, rows);
    std::copy_n(rows + static_cast<std::ptrdiff_t>(height - 2) * width, width,
                rows + static_cast<std::ptrdiff_t>(height - 1) * width);
    return padded;
}

Bitmap Bitmap::Trimmed() const {
    glm::ivec2 low{width, height};
    // Stays at -1 when no pixel has any alpha, which is how a wholly clear picture is told below.
    glm::ivec2 high{-1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) >> 24 == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // Both bounds are inclusive, hence the 1 added: a lone drawn pixel at (4, 2) gives a 1 by 1
    // bitmap.
    return high.x < 0 ? Bitmap() : Cut(*this, low.x, low.y, high.x - low.x + 1, high.y - low.y + 1);
}

Bitmap Bitmap::Padded() const {
    return Cut(*this, -1, -1, width + 2, height + 2);
}

}  // namespace engine
