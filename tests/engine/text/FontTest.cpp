#include "engine/text/Font.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using FontTest = EngineTest;

// Typed names may hold any script; what the typeface lacks comes from a fallback rather than as an empty box.
TEST_F(FontTest, CharactersTheTypefaceLacksComeFromAFallback) {
    const std::string& file = Engine::Current().Setup().fontFile;
    Font alone(file, {"/nonexistent/font.ttf"});
    Font& withFallbacks = Font::Get();
    const Bitmap box = alone.Render(U'\U0001F600', 48, 0).bitmap;
    EXPECT_FALSE(box.pixels.empty());
    EXPECT_EQ(alone.Render(U'\u0628', 48, 0).bitmap.pixels, box.pixels);

    for (const char32_t character : {U'\u0628', U'\u05D0', U'\u0416', U'\U0001F600', U'\u2764'}) {
        EXPECT_FALSE(alone.Provides(character)) << static_cast<int>(character);
        EXPECT_TRUE(withFallbacks.Provides(character)) << static_cast<int>(character);
        EXPECT_GT(withFallbacks.Advance(character, 0), 0) << static_cast<int>(character);
        for (const int outline : {0, 3}) {
            const Font::Glyph glyph = withFallbacks.Render(character, 48, outline);
            EXPECT_FALSE(glyph.bitmap.pixels.empty()) << static_cast<int>(character);
            EXPECT_NE(glyph.bitmap.pixels, alone.Render(character, 48, outline).bitmap.pixels)
                << static_cast<int>(character);
        }
    }
    // The typeface's own letters are untouched, and what no face has is still the box.
    EXPECT_EQ(withFallbacks.Render(U'A', 48, 2).bitmap.pixels, alone.Render(U'A', 48, 2).bitmap.pixels);
    EXPECT_EQ(withFallbacks.Advance(U'A', U'V'), alone.Advance(U'A', U'V'));
    EXPECT_FALSE(withFallbacks.Provides(U'\U0010FFFD'));
}

// A face keeps its size and outline between glyphs, and what it kept from one setting must never show in another:
// glyphs asked for in any order of sizes and outlines are those a fresh font gives.
TEST_F(FontTest, AGlyphIsTheSameWhateverWasRenderedBeforeIt) {
    const std::string& file = Engine::Current().Setup().fontFile;
    struct Ask {
        char32_t character;
        int size;
        int outline;
    };
    const std::vector<Ask> asks{{U'A', 32, 3}, {U'B', 32, 3}, {U'A', 32, 0}, {U'A', 20, 0}, {U'A', 20, 2},
                                {U'B', 32, 0}, {U'A', 32, 3}, {U'g', 64, 7}, {U'A', 20, 0}, {U'B', 32, 3}};
    Font reused(file, {});
    for (const Ask& ask : asks) {
        Font fresh(file, {});
        const Font::Glyph expected = fresh.Render(ask.character, ask.size, ask.outline);
        const Font::Glyph glyph = reused.Render(ask.character, ask.size, ask.outline);
        EXPECT_EQ(glyph.bitmap.width, expected.bitmap.width) << ask.size << " " << ask.outline;
        EXPECT_EQ(glyph.bitmap.pixels, expected.bitmap.pixels) << ask.size << " " << ask.outline;
        EXPECT_EQ(glyph.offset, expected.offset) << ask.size << " " << ask.outline;
    }
}

// A glyph that a face has not loaded yet comes from the copy of the file read when the font was opened, not from the
// file again: measures and pictures are the same after the file has been overwritten.
TEST_F(FontTest, GlyphsComeFromTheFileAsItWasWhenTheFontOpened) {
    const std::string& file = Engine::Current().Setup().fontFile;
    const TemporaryFolder folder;
    const std::filesystem::path copy = folder.Path() / "font.ttf";
    std::filesystem::copy_file(file, copy);
    Font opened(copy.string(), {});
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << std::string(std::filesystem::file_size(file), '\0');

    Font original(file, {});
    for (const char32_t character : {U'Q', U'w', U'7', U'%', U'\u00E9'}) {
        EXPECT_GT(opened.Advance(character, U'a'), 0) << static_cast<int>(character);
        EXPECT_EQ(opened.Advance(character, U'a'), original.Advance(character, U'a')) << static_cast<int>(character);
        const Font::Glyph glyph = opened.Render(character, 40, 2);
        EXPECT_FALSE(glyph.bitmap.pixels.empty()) << static_cast<int>(character);
        EXPECT_EQ(glyph.bitmap.pixels, original.Render(character, 40, 2).bitmap.pixels) << static_cast<int>(character);
    }
}

}  // namespace
}  // namespace engine
