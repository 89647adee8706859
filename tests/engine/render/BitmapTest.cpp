/*
 * Checks that adopting a surface with padding in one step gives the same bitmap as adopting it and
 * padding it afterwards. The test frees no surface, and each adopting call gets one of its own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace {

using namespace engine;

// Every pixel different, in a format that has to be converted, so that a pixel taken from the wrong place shows.
SDL_Surface* Numbered(int width, int height) {
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed four per pixel, so the row is found before the
        // cast.
        auto* const row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        // The pixel at x 2, y 1 becomes 0x80010203.
        for (int x = 0; x < width; ++x)
            row[x] = 0x80000000u | static_cast<std::uint32_t>(y * 0x10000 + x * 0x100 + y + x);
    }
    return surface;
}

TEST(BitmapTest, AdoptedPaddedIsThePaddingOfTheAdopted) {
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {2, 5}, {17, 9}}) {
        const Bitmap expected = Bitmap::Adopt(Numbered(width, height)).Padded();
        const Bitmap padded = Bitmap::AdoptPadded(Numbered(width, height));
        EXPECT_EQ(padded.width, width + 2);
        EXPECT_EQ(padded.height, height + 2);
        EXPECT_EQ(padded.pixels, expected.pixels) << width << " x " << height;
    }
    EXPECT_TRUE(Bitmap::AdoptPadded(nullptr).pixels.empty());
    // Padding must not turn an empty picture into a bare border, such as 2 x 5 from 0 x 3.
    for (const auto& [width, height] : {std::pair{0, 3}, {4, 0}}) {
        EXPECT_TRUE(Bitmap::Adopt(Numbered(width, height)).pixels.empty());
        EXPECT_TRUE(Bitmap::AdoptPadded(Numbered(width, height)).pixels.empty()) << width << " x " << height;
    }
}

}  // namespace
