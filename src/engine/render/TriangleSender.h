#pragma once

#include <SDL_render.h>

#include <memory>
#include <span>

namespace engine {

// Sends a frame's triangles to the GL context behind an SDL renderer directly, in place of the renderer's own
// geometry calls: the vertices and indices go up once a frame, into buffers that grow to hold them, and each run on
// one texture is one draw. It draws the same pixels as the renderer would. Once it is in use the SDL renderer only
// makes, fills and reads textures and shows the frames; it draws nothing itself, so the state it keeps of the
// context never goes stale. Where SDL's renderer draws after all, the sender is told to forget that state.
class TriangleSender {
public:
    struct Batch {
        SDL_Texture* texture;
        int firstVertex;
        int firstIndex;
    };

    virtual ~TriangleSender() = default;

    // Clears the whole target to `around`, and then `area`, where it is given, to `inside`.
    virtual void Clear(SDL_Color around, const SDL_Rect* area, SDL_Color inside) = 0;
    // Each batch's indices count from its first vertex and end where the next batch's begin.
    virtual void Send(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                      std::span<const Batch> batches) = 0;
    // SDL's renderer has drawn on the context, and left it in a state of its own.
    virtual void Forget() = 0;
};

// The web page's, where the renderer draws with WebGL; null anywhere else, and where the context refuses it.
std::unique_ptr<TriangleSender> MakeWebGlSender(SDL_Renderer* target);

}  // namespace engine
