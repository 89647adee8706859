// The page draws only through WebGL 2, so the program leaves out SDL's software renderer; and SDL's conversions of
// pixels and surfaces are the game's own, small ones, which leaves out SDL's blitters. Together they were over a third
// of a megabyte of code that every phone would download. The link hands SDL's own calls to the functions here (see
// the link options in CMakeLists.txt).
#include <SDL.h>

#include "engine/render/PixelConversion.h"

extern "C" {

// Where SDL would make its software renderer: a browser without WebGL 2 gets SDL's message that no renderer fits.
SDL_Renderer* __wrap_SW_CreateRendererForSurface(SDL_Surface*) {  // NOLINT(bugprone-reserved-identifier)
    return nullptr;
}

// Surfaces stay as they are, never run-length encoded, which SDL takes as an encoding that did not pay.
int __wrap_SDL_RLESurface(SDL_Surface*) {  // NOLINT(bugprone-reserved-identifier)
    return -1;
}

int __wrap_SDL_ConvertPixels(  // NOLINT(bugprone-reserved-identifier)
    int width, int height, Uint32 fromFormat, const void* from, int fromPitch, Uint32 toFormat, void* to, int toPitch) {
    if (engine::ConvertPixels(width, height, fromFormat, from, fromPitch, toFormat, to, toPitch)) return 0;
    return SDL_SetError("no conversion from %s to %s in this build", SDL_GetPixelFormatName(fromFormat),
                        SDL_GetPixelFormatName(toFormat));
}

// A copy in another format, which the window's icon, the cursors and SDL's own saving of frames need. Only the
// pixels and the blend mode are carried over: the game's surfaces have no colour key and no palette.
SDL_Surface* __wrap_SDL_ConvertSurface(  // NOLINT(bugprone-reserved-identifier)
    SDL_Surface* surface, const SDL_PixelFormat* format, Uint32) {
    if (!surface || !format) {
        SDL_InvalidParamError("surface");
        return nullptr;
    }
    SDL_Surface* const copy =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, format->BitsPerPixel, format->format);
    if (!copy) return nullptr;
    if (SDL_LockSurface(surface) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    const int converted = __wrap_SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                                   surface->pitch, format->format, copy->pixels, copy->pitch);
    SDL_UnlockSurface(surface);
    if (converted != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &blend);
    SDL_SetSurfaceBlendMode(copy, blend);
    return copy;
}

SDL_Surface* __wrap_SDL_ConvertSurfaceFormat(  // NOLINT(bugprone-reserved-identifier)
    SDL_Surface* surface, Uint32 format, Uint32 flags) {
    SDL_PixelFormat* const described = SDL_AllocFormat(format);
    if (!described) return nullptr;
    SDL_Surface* const copy = __wrap_SDL_ConvertSurface(surface, described, flags);
    SDL_FreeFormat(described);
    return copy;
}
}
