#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

// Large enough that whole-pixel measures are as good as exact.
constexpr int kMeasuringSize = 512;
constexpr std::uint32_t kClearWhite = 0x00ffffff;

// A clear rim lets the edges fade out when the glyph is stretched.
Bitmap WithClearRim(const Bitmap& glyph) {
    Bitmap rimmed{glyph.width + 2, glyph.height + 2};
    rimmed.pixels.assign(static_cast<std::size_t>(rimmed.width) * rimmed.height, kClearWhite);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) rimmed.pixels[(y + 1) * rimmed.width + x + 1] |= glyph.At(x, y);
    return rimmed;
}

}  // namespace

struct Font::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
    // One typeface, opened three times: measures stay at one size while drawing changes its size and outline, and
    // the glyphs rendered off the game thread are placed with a face of their own, so they share nothing with it.
    // The three read their glyphs from one copy of the file in memory, which they only read: a glyph that a face
    // loads for the first time is then a copy from memory, and not a seek and a read of the file for each of its
    // parts, which on the web each go through the page's file system.
    struct Typeface {
        // Before the faces, which read it until they are closed.
        std::shared_ptr<const std::vector<char>> bytes;
        Face measuring;
        Face drawing;
        Face placing;
        // What the drawing face is set to.
        int drawingSize = kMeasuringSize;
        int drawingOutline = 0;
    };

    // The whole file in one read.
    static std::shared_ptr<const std::vector<char>> Read(const std::string& file) {
        SDL_RWops* const in = SDL_RWFromFile(file.c_str(), "rb");
        if (!in) return nullptr;
        const Sint64 size = SDL_RWsize(in);
        auto bytes = std::make_shared<std::vector<char>>(std::max<Sint64>(size, 0));
        const bool whole = size > 0 && SDL_RWread(in, bytes->data(), 1, bytes->size()) == bytes->size();
        SDL_RWclose(in);
        return whole ? bytes : nullptr;
    }

    static Face Open(const std::vector<char>& bytes) {
        SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Face face(source ? TTF_OpenFontRW(source, 1, kMeasuringSize) : nullptr, TTF_CloseFont);
        if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    static Typeface OpenTypeface(const std::string& file) {
        const auto none = [] { return Face(nullptr, TTF_CloseFont); };
        std::shared_ptr<const std::vector<char>> bytes = Read(file);
        if (!bytes) return {nullptr, none(), none(), none()};
        Face measuring = Open(*bytes);
        if (!measuring) return {nullptr, std::move(measuring), none(), none()};
        Face drawing = Open(*bytes);
        Face placing = Open(*bytes);
        return {std::move(bytes), std::move(measuring), std::move(drawing), std::move(placing)};
    }

    static Typeface OpenMain(const std::string& file) {
        Typeface main = OpenTypeface(file);
        if (!main.drawing || !main.placing) throw std::runtime_error(fmt::format("the font {} cannot be read", file));
        return main;
    }

    static std::vector<Typeface> OpenFallbacks(const std::vector<std::string>& files) {
        std::vector<Typeface> fallbacks;
        for (const std::string& file : files)
            if (Typeface typeface = OpenTypeface(file); typeface.drawing && typeface.placing)
                fallbacks.push_back(std::move(typeface));
        return fallbacks;
    }

    Faces(const std::string& file, const std::vector<std::string>& fallbackFiles)
        : main(OpenMain(file)), fallbackFiles(fallbackFiles) {}

    // The typeface that draws the character: its own when it has one, else the first fallback that has. `asking`
    // is the face to look with, so that each thread looks with its own.
    Typeface& For(char32_t codePoint, Face Typeface::*asking = &Typeface::measuring) {
        if (TTF_GlyphIsProvided32((main.*asking).get(), codePoint)) return main;
        for (Typeface& fallback : Fallbacks())
            if (TTF_GlyphIsProvided32((fallback.*asking).get(), codePoint)) return fallback;
        return main;
    }

    // Opened when a character first needs one: they hold half a megabyte, and most players never type a name in
    // another script.
    std::vector<Typeface>& Fallbacks() {
        std::call_once(fallbacksOpened, [this] { fallbacks = OpenFallbacks(fallbackFiles); });
        return fallbacks;
    }

    Library library;
    Typeface main;
    std::vector<std::string> fallbackFiles;
    std::once_flag fallbacksOpened;
    std::vector<Typeface> fallbacks;
};

Font::Font() : Font(Engine::Current().Setup().fontFile, Engine::Current().Setup().fallbackFontFiles) {}

Font::Font(const std::string& file, const std::vector<std::string>& fallbackFiles)
    : faces(std::make_unique<Faces>(file, fallbackFiles)) {}
Font::~Font() = default;

Font& Font::Get() {
    return AppLocal<Font>();
}

float Font::Advance(char32_t codePoint, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace(std::uint64_t{codePoint} << 32 | next);
    if (isNew) {
        TTF_Font* const face = faces->For(codePoint).measuring.get();
        int advance = 0;
        TTF_GlyphMetrics32(face, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        // Kerning pairs exist only within one typeface.
        if (next && &faces->For(next) == &faces->For(codePoint))
            advance += TTF_GetFontKerningSizeGlyphs32(face, codePoint, next);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

bool Font::Provides(char32_t codePoint) {
    return TTF_GlyphIsProvided32(faces->For(codePoint).measuring.get(), codePoint) != 0;
}

Font::Glyph Font::Render(char32_t codePoint, int pixelSize, int outline) {
    const std::scoped_lock held(drawingLock);
    Faces::Typeface& typeface = faces->For(codePoint, &Faces::Typeface::placing);
    TTF_Font* const face = typeface.drawing.get();
    // Either setting empties the face's glyph cache, so it is made only when it changes.
    if (std::exchange(typeface.drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
    if (std::exchange(typeface.drawingOutline, outline) != outline) TTF_SetFontOutline(face, outline);
    const Bitmap drawn = Bitmap::Adopt(TTF_RenderGlyph32_Blended(face, codePoint, {255, 255, 255, 255})).Trimmed();
    if (drawn.pixels.empty()) return {};

    // Placed by its true centre, so that a glyph and its outline agree at every size.
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(typeface.placing.get(), codePoint, &left, &right, &bottom, &top, nullptr);
    const Vec2 center = Vec2(left + right, bottom + top) * (0.5f * static_cast<float>(pixelSize) / kMeasuringSize);
    Bitmap bitmap = WithClearRim(drawn);
    const Vec2 offset = center - bitmap.Size() * 0.5f;
    return {std::move(bitmap), offset};
}

}  // namespace engine
