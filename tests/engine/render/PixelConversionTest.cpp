/*
 * Holds ConvertPixels to the results of SDL_ConvertPixels on a small image of seeded noise. The
 * first test takes each ordered pair from one table of formats, a format with itself included, and
 * runs both functions into buffers prefilled with the same marker byte. Whole buffers are then
 * compared, so the padding after each row counts as well as the pixels. The second test covers a
 * same-format copy outside that table, and the pairs that must return false and write nothing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/PixelConversion.h"

namespace {

using namespace engine;

constexpr int kWidth = 7;
constexpr int kHeight = 3;
// Rows longer than their pixels, so that a row read or written from the wrong place shows, as does a write past a
// row's end.
constexpr int kSpare = 5;
constexpr std::uint8_t kUntouched = 0xA5;

struct Format {
    std::uint32_t format;
    const char* name;
};

const Format kFormats[] = {
    {SDL_PIXELFORMAT_ARGB8888, "ARGB8888"}, {SDL_PIXELFORMAT_ABGR8888, "ABGR8888"},
    {SDL_PIXELFORMAT_RGBA8888, "RGBA8888"}, {SDL_PIXELFORMAT_BGRA8888, "BGRA8888"},
    {SDL_PIXELFORMAT_RGB888, "RGB888"},     {SDL_PIXELFORMAT_BGR888, "BGR888"},
    {SDL_PIXELFORMAT_RGBX8888, "RGBX8888"}, {SDL_PIXELFORMAT_BGRX8888, "BGRX8888"},
    {SDL_PIXELFORMAT_RGB24, "RGB24"},       {SDL_PIXELFORMAT_BGR24, "BGR24"},
};

// Bytes from one row to the next: 7 * 4 + 5 = 33 for a four-byte format, 7 * 3 + 5 = 26 for a
// three-byte one. With 33, later rows start off a four-byte boundary, which is why ClearUnused
// goes through memcpy.
int Pitch(std::uint32_t format) {
    return kWidth * SDL_BYTESPERPIXEL(format) + kSpare;
}

// The same seed gives the same bytes in each run, so a mismatch can be reproduced.
std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// The unused byte of a four-byte pixel without alpha means nothing, and SDL itself writes it in some conversions and
// leaves it in others: it is cleared in both before they are compared.
void ClearUnused(std::uint32_t format, std::vector<std::uint8_t>& bytes) {
    int bits = 0;
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
    SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha);
    // Three-byte pixels have no spare byte, and a nonzero alpha mask means the fourth byte carries
    // data that must be compared.
    if (SDL_BYTESPERPIXEL(format) != 4 || alpha) return;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* const at = bytes.data() + y * Pitch(format) + x * 4;
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, at, 4);
            // The masks apply to the pixel as a native 32-bit value, which is how memcpy loaded
            // it. For RGB888 they join to 0x00ffffff, so the top byte goes to zero.
            pixel &= red | green | blue;
            std::memcpy(at, &pixel, 4);
        }
    }
}

// Every pair of formats gives the bytes that SDL's own conversion gives, and leaves the bytes past each row alone.
TEST(PixelConversionTest, GivesSdlsOwnBytesForEveryPairOfByteFormats) {
    for (const Format& from : kFormats) {
        const std::vector<std::uint8_t> source = Noise(static_cast<std::size_t>(Pitch(from.format)) * kHeight, 7);
        for (const Format& to : kFormats) {
            const std::size_t size = static_cast<std::size_t>(Pitch(to.format)) * kHeight;
            std::vector<std::uint8_t> expected(size, kUntouched);
            std::vector<std::uint8_t> converted(size, kUntouched);
            ASSERT_EQ(SDL_ConvertPixels(kWidth, kHeight, from.format, source.data(), Pitch(from.format), to.format,
                                        expected.data(), Pitch(to.format)),
                      0)
                << SDL_GetError();
            EXPECT_TRUE(ConvertPixels(kWidth, kHeight, from.format, source.data(), Pitch(from.format), to.format,
                                      converted.data(), Pitch(to.format)));
            ClearUnused(to.format, expected);
            ClearUnused(to.format, converted);
            EXPECT_EQ(converted, expected) << from.name << " to " << to.name;
        }
    }
}

TEST(PixelConversionTest, CopiesAnyFormatToItselfAndRefusesWhatItCannotConvert) {
    const std::vector<std::uint8_t> source = Noise(64, 3);
    std::vector<std::uint8_t> copy(64, kUntouched);
    // Five two-byte pixels fill 10 bytes of a row, with rows 16 bytes apart in the source and 20
    // in the copy. Byte 10 of each copied row is thus the first that must keep its marker.
    ASSERT_TRUE(
        ConvertPixels(5, 2, SDL_PIXELFORMAT_RGB565, source.data(), 16, SDL_PIXELFORMAT_RGB565, copy.data(), 20));
    for (int y = 0; y < 2; ++y) {
        EXPECT_TRUE(std::equal(source.begin() + y * 16, source.begin() + y * 16 + 10, copy.begin() + y * 20));
        EXPECT_EQ(copy[y * 20 + 10], kUntouched);
    }

    // The last pair shows that equal formats are not enough: YV12 is planar, not rows of packed
    // pixels.
    const std::pair<std::uint32_t, std::uint32_t> refused[] = {
        {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_ARGB8888},      {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB4444},
        {SDL_PIXELFORMAT_INDEX8, SDL_PIXELFORMAT_ARGB8888},      {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_YV12},
        {SDL_PIXELFORMAT_ARGB2101010, SDL_PIXELFORMAT_ARGB8888}, {SDL_PIXELFORMAT_YV12, SDL_PIXELFORMAT_YV12},
    };
    for (const auto& [from, to] : refused) {
        std::vector<std::uint8_t> untouched(64, kUntouched);
        EXPECT_FALSE(ConvertPixels(2, 2, from, source.data(), 16, to, untouched.data(), 16))
            << SDL_GetPixelFormatName(from) << " to " << SDL_GetPixelFormatName(to);
        EXPECT_EQ(untouched, std::vector<std::uint8_t>(64, kUntouched));
    }
}

}  // namespace
