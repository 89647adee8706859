#include "engine/render/Atlas.h"

#include <SDL_image.h>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSide = 4094;
// In pages, at a window scale of 1 or less.
constexpr float kBudget = 4;
// A sprite may be drawn this much larger than it was rasterised.
constexpr float kStretchAllowed = 1.15f;
constexpr int kSmallestLevel = -3;
constexpr int kLargestLevel = 2;
// Sprites that cover much of the screen are never rasterised above the window's scale.
constexpr float kLargeSprite = 500;
constexpr float kGlyphSizesPerOctave = 3;
constexpr float kLargestGlyph = 256;

}  // namespace

void Atlas::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Atlas::BeginFrame(float scale) {
    const float budget = kBudget * kPageSide * kPageSide * std::max(1.0f, scale * scale);
    if (std::exchange(windowScale, scale) == scale && static_cast<float>(pixelsHeld) <= budget) return;
    pages.clear();
    sprites.clear();
    glyphs.clear();
    pixelsHeld = 0;
}

const Atlas::Region& Atlas::For(Sprite sprite, float pixels) {
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    int level = kSmallestLevel;
    const int largest = !sprite ? kSmallestLevel : side > kLargeSprite ? 0 : kLargestLevel;
    for (float reach = side * windowScale * kStretchAllowed / (1 << -kSmallestLevel); level < largest && reach < pixels;
         reach *= 2)
        ++level;

    const auto key =
        reinterpret_cast<std::uintptr_t>(sprite.Info()) << 3 | static_cast<unsigned>(level - kSmallestLevel);
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    if (!sprite) return sprites[key] = Add({1, 1, {0xffffffff}});

    const float scale = std::min(std::ldexp(windowScale, level), kLargestSide / side);
    const glm::ivec2 size = glm::max(glm::round(sprite.Size() * scale), Vec2(2));
    SDL_RWops* const file = SDL_RWFromFile(sprite.Info()->file.c_str(), "rb");
    const Bitmap bitmap = Bitmap::Adopt(file ? IMG_LoadSizedSVG_RW(file, size.x, size.y) : nullptr);
    if (file) SDL_RWclose(file);
    if (bitmap.pixels.empty())
        Log::Error(fmt::format("The sprite {} cannot be drawn: {}", sprite.Info()->name, SDL_GetError()));
    return sprites[key] = Add(bitmap);
}

const Atlas::Region& Atlas::ForGlyph(char32_t codePoint, float pixelSize, float outlineShare) {
    const float step = std::ceil(std::log2(std::clamp(pixelSize, 10.0f, kLargestGlyph)) * kGlyphSizesPerOctave);
    const float size = std::round(std::exp2(step / kGlyphSizesPerOctave));
    const int outline = outlineShare > 0 ? std::clamp(RoundToInt(size * outlineShare), 1, 255) : 0;

    const auto key = std::uint64_t{codePoint} << 32 | static_cast<unsigned>(size) << 8 | outline;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const Font::Glyph glyph = Font::Get().Render(codePoint, static_cast<int>(size), outline);
    Region region = Add(glyph.bitmap);
    region.box = {glyph.offset / size, (glyph.offset + glyph.bitmap.Size()) / size};
    return glyphs[key] = region;
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Bitmap padded = bitmap.Padded();
    const glm::ivec2 size{padded.width, padded.height};

    Page* page = nullptr;
    std::optional<glm::ivec2> corner;
    for (std::size_t i = 0; i < pages.size() && !corner; ++i) corner = Reserve(*(page = &pages[i]), size);
    if (!corner) {
        page = &AddPage(std::max(size.x, size.y) > kPageSide / 2 ? size : glm::ivec2(kPageSide));
        corner = Reserve(*page, size);
    }
    const SDL_Rect area{corner->x, corner->y, size.x, size.y};
    SDL_UpdateTexture(page->texture.get(), &area, padded.pixels.data(), padded.width * 4);
    const Vec2 pageSize = page->size;
    return {page->texture.get(), Vec2(area.x + 1, area.y + area.h - 1) / pageSize,
            Vec2(area.x + area.w - 1, area.y + 1) / pageSize};
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size) {
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pixelsHeld += static_cast<std::size_t>(size.x) * size.y;
    return pages.emplace_back(Page{{texture, {}}, size, {}});
}

std::optional<glm::ivec2> Atlas::Reserve(Page& page, glm::ivec2 size) {
    for (Shelf& shelf : page.shelves) {
        const bool snug = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (snug && shelf.used + size.x <= page.size.x)
            return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    if (top + size.y > page.size.y || size.x > page.size.x) return std::nullopt;
    // A little headroom lets similar pictures share the shelf, but it must not reach past the page.
    page.shelves.push_back({top, std::min(size.y + size.y / 8, page.size.y - top), size.x});
    return glm::ivec2(0, top);
}

}  // namespace engine
