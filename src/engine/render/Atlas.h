#pragma once

#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Rasterises sprites and glyphs on first use, at about the size they are drawn, and packs them into
// a few large textures so that a frame is a few batches.
class Atlas {
public:
    struct Region {
        // Null when there is nothing to draw.
        SDL_Texture* texture = nullptr;
        // Texture coordinates of the bottom left and the top right.
        Vec2 from{0};
        Vec2 to{0};
        // For a glyph, its box from the pen at size 1.
        Rect box;
    };

    explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}

    // `scale` is pixels per design unit. Starts afresh when it has changed or too much has piled up.
    void BeginFrame(float scale);
    // `pixels` is how large the whole sprite is drawn. No sprite gives plain white.
    const Region& For(Sprite sprite, float pixels);
    const Region& ForGlyph(char32_t codePoint, float pixelSize, float outlineShare);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Shelf {
        int top;
        int height;
        int used;
    };
    struct Page {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        glm::ivec2 size;
        std::vector<Shelf> shelves;
    };

    Region Add(const Bitmap& bitmap);
    Page& AddPage(glm::ivec2 size);
    static std::optional<glm::ivec2> Reserve(Page& page, glm::ivec2 size);

    SDL_Renderer* renderer;
    float windowScale = 0;
    std::vector<Page> pages;
    std::size_t pixelsHeld = 0;
    std::unordered_map<std::uint64_t, Region> sprites;
    std::unordered_map<std::uint64_t, Region> glyphs;
};

}  // namespace engine
