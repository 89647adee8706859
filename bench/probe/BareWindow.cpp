#include <SDL.h>

#include <array>
#include <cstring>

// The least that SDL needs to show a window; the game's start and memory are held against it. With `--picture` it
// also draws one blended picture a frame, as the game draws all of its own: the first such draw makes the driver
// compile its drawing code, which a window that only clears never pays for, and that cost is the driver's.
int main(int argc, char** argv) {
    constexpr int kSide = 64;
    const bool picture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* texture = nullptr;
    if (renderer && picture) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        std::array<Uint32, kSide * kSide> pixels{};
        pixels.fill(0x80ffc060);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
    }
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, 4> corners{{{{20, 20}, white, {0, 0}},
                                             {{520, 20}, white, {1, 0}},
                                             {{20, 940}, white, {0, 1}},
                                             {{520, 940}, white, {1, 1}}}};
    const std::array indices{0, 1, 2, 2, 1, 3};
    while (renderer && !SDL_QuitRequested()) {
        SDL_RenderClear(renderer);
        if (texture) SDL_RenderGeometry(renderer, texture, corners.data(), 4, indices.data(), 6);
        SDL_RenderPresent(renderer);
        SDL_Delay(8);
    }
}
