/*
 * Copies or converts rows of pixels between SDL formats. ConvertPixels copies rows whole when both
 * formats agree; otherwise LayoutOf turns each format into a byte count and four channel masks, or
 * refuses it. The masks give one shift per channel, worked out once before the loop, and each
 * pixel is then read as a number, rearranged and written back. Both formats are checked before the
 * first write, so a refusal leaves the target untouched.
 */
#include "engine/render/PixelConversion.h"

#include <SDL.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

// Where each channel lies in a pixel read as a number; a channel that is not there has no mask.
struct Layout {
    int bytes = 0;
    std::uint32_t masks[4]{};  // red, green, blue, alpha

    std::uint32_t Read(const std::uint8_t* at) const {
        if (bytes == 4) {
            std::uint32_t pixel = 0;
            // Copied bytewise, since a row's address or pitch need not be a multiple of four.
            std::memcpy(&pixel, at, sizeof pixel);
            return pixel;
        }
        // SDL reads a three-byte pixel in the machine's byte order.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        return at[0] | (at[1] << 8) | (at[2] << 16);
#else
        return (at[0] << 16) | (at[1] << 8) | at[2];
#endif
    }

    void Write(std::uint32_t pixel, std::uint8_t* at) const {
        if (bytes == 4) {
            std::memcpy(at, &pixel, sizeof pixel);
            return;
        }
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        at[0] = pixel & 0xFF;
        at[1] = (pixel >> 8) & 0xFF;
        at[2] = (pixel >> 16) & 0xFF;
#else
        at[0] = (pixel >> 16) & 0xFF;
        at[1] = (pixel >> 8) & 0xFF;
        at[2] = pixel & 0xFF;
#endif
    }
};

// An absent channel passes. 0x00FF0000 has eight bits starting at bit 16 and passes; a ten-bit
// 0x3FF00000 does not. Whole bytes let a plain shift move a channel without rescaling it.
bool IsByteChannel(std::uint32_t mask) {
    return mask == 0 || (std::popcount(mask) == 8 && std::countr_zero(mask) % 8 == 0);
}

bool LayoutOf(std::uint32_t format, Layout& layout) {
    // FOURCC formats have no packed masks, and indexed pixels are palette entries rather than
    // colours.
    if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_ISPIXELFORMAT_INDEXED(format)) return false;
    int bits = 0;
    auto& [red, green, blue, alpha] = layout.masks;
    if (!SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha)) return false;
    // Bytes taken up, not bits used: RGB888 fills four bytes.
    layout.bytes = SDL_BYTESPERPIXEL(format);
    if (layout.bytes != 3 && layout.bytes != 4) return false;
    return red && green && blue && IsByteChannel(red) && IsByteChannel(green) && IsByteChannel(blue) &&
           IsByteChannel(alpha);
}

}  // namespace

bool ConvertPixels(int width, int height, std::uint32_t fromFormat, const void* from, int fromPitch,
                   std::uint32_t toFormat, void* to, int toPitch) {
    if (width < 0 || height < 0 || !from || !to) return false;
    const auto* source = static_cast<const std::uint8_t*>(from);
    auto* target = static_cast<std::uint8_t*>(to);
    if (fromFormat == toFormat && !SDL_ISPIXELFORMAT_FOURCC(fromFormat)) {
        // Only the pixels are copied; padding between the row's end and the pitch stays as it was.
        const auto row = static_cast<std::size_t>(width) * SDL_BYTESPERPIXEL(fromFormat);
        for (int y = 0; y < height; ++y) std::memmove(target + y * toPitch, source + y * fromPitch, row);
        return true;
    }
    Layout in;
    Layout out;
    if (!LayoutOf(fromFormat, in) || !LayoutOf(toFormat, out)) return false;
    int shifts[4];
    std::uint32_t opaque = 0;
    for (int channel = 0; channel < 4; ++channel) {
        // From ARGB8888 to ABGR8888, red goes from bit 16 to bit 0, a shift of 16, and blue gets
        // -16. A channel absent on either side gets a meaningless shift, which the pixel loop
        // skips.
        shifts[channel] = std::countr_zero(in.masks[channel]) - std::countr_zero(out.masks[channel]);
        // Only alpha can be absent here. From RGB24 to ARGB8888 this gives 0xFF000000, the
        // starting value of every pixel.
        if (!in.masks[channel]) opaque |= out.masks[channel];
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* read = source + static_cast<std::ptrdiff_t>(y) * fromPitch;
        std::uint8_t* write = target + static_cast<std::ptrdiff_t>(y) * toPitch;
        for (int x = 0; x < width; ++x, read += in.bytes, write += out.bytes) {
            const std::uint32_t pixel = in.Read(read);
            std::uint32_t converted = opaque;
            for (int channel = 0; channel < 4; ++channel) {
                if (!in.masks[channel] || !out.masks[channel]) continue;
                const std::uint32_t value = pixel & in.masks[channel];
                // With the shifts above, 0x80FF4020 becomes 0x802040FF. A negative count is
                // undefined in C++, hence the two directions.
                converted |= shifts[channel] >= 0 ? value >> shifts[channel] : value << -shifts[channel];
            }
            out.Write(converted, write);
        }
    }
    return true;
}

}  // namespace engine
