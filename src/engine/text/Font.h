#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace engine {

// The game's one typeface: its measures, which need no window, and its glyphs as pictures.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;
        // From the pen to the bitmap's bottom left, in pixels.
        Vec2 offset{0};
    };

    static Font& Get();
    Font();
    ~Font();
    Font(const Font&) = delete;

    // At size 1, with the kerning against `next`.
    float Advance(char32_t codePoint, char32_t next);
    // White on clear; with an outline, grown by that many pixels.
    Glyph Render(char32_t codePoint, int pixelSize, int outline);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace engine
