#include "engine/text/Font.h"

#include <SDL_ttf.h>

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

    static Face Open() {
        const std::string& file = Engine::Current().Setup().fontFile;
        Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
        if (!face) throw std::runtime_error(fmt::format("the font {} cannot be read", file));
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    Library library;
    Face measuring = Open();
    Face drawing = Open();
};

Font::Font() : faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

Font& Font::Get() {
    return AppLocal<Font>();
}

float Font::Advance(char32_t codePoint, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace(std::uint64_t{codePoint} << 32 | next);
    if (isNew) {
        TTF_Font* const face = faces->measuring.get();
        int advance = 0;
        TTF_GlyphMetrics32(face, codePoint, nullptr, nullptr, nullptr, nullptr, &advance);
        if (next) advance += TTF_GetFontKerningSizeGlyphs32(face, codePoint, next);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Font::Glyph Font::Render(char32_t codePoint, int pixelSize, int outline) {
    TTF_Font* const face = faces->drawing.get();
    TTF_SetFontSize(face, pixelSize);
    TTF_SetFontOutline(face, outline);
    const Bitmap drawn = Bitmap::Adopt(TTF_RenderGlyph32_Blended(face, codePoint, {255, 255, 255, 255})).Trimmed();
    if (drawn.pixels.empty()) return {};

    // Placed by its true centre, so that a glyph and its outline agree at every size.
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), codePoint, &left, &right, &bottom, &top, nullptr);
    const Vec2 center = Vec2(left + right, bottom + top) * (0.5f * static_cast<float>(pixelSize) / kMeasuringSize);
    Bitmap bitmap = WithClearRim(drawn);
    const Vec2 offset = center - bitmap.Size() * 0.5f;
    return {std::move(bitmap), offset};
}

}  // namespace engine
