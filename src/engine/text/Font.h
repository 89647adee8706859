#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// The game's one typeface: its measures, which need no window, and its glyphs as pictures. A character that
// the typeface lacks comes from the first fallback that has it, or shows as the typeface's empty box.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;
        // From the pen to the bitmap's bottom left, in pixels.
        Vec2 offset{0};
    };

    static Font& Get();
    // The files of the engine's setup.
    Font();
    Font(const std::string& file, const std::vector<std::string>& fallbackFiles);
    ~Font();
    Font(const Font&) = delete;

    // At size 1, with the kerning against `next`.
    float Advance(char32_t codePoint, char32_t next);
    // White on clear; with an outline, grown by that many pixels. Safe on any thread, while the font lives.
    Glyph Render(char32_t codePoint, int pixelSize, int outline);

    // Whether some face, the typeface's own or a fallback, has a glyph for the character.
    bool Provides(char32_t codePoint);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    // Guards the faces that Render uses, which measuring on the game thread never touches.
    std::mutex drawingLock;
    std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace engine
