#pragma once

#include <SDL_render.h>

#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/TriangleSender.h"

namespace engine {

// Draws the running engine's scenes as triangles, in one batch for each run of graphics that share
// an atlas page. Masks clip the triangles themselves, so they never break a batch.
class Renderer final : private Painter {
public:
    using Batch = TriangleSender::Batch;

    explicit Renderer(SDL_Renderer* target);

    // The game is drawn at the engine's screen size, with its top left corner at `origin`. Around it, unless it
    // covers the whole target, lie bars of the colour given.
    void Draw(Vec2 origin, SDL_Color bars);
    // Whether the last frame drew every picture at its own size; until then some may be missing or stand-ins.
    bool IsComplete() const { return atlas.IsComplete(); }
    // Waits for every picture the last frame asked for, so that the next one is drawn whole.
    void CompletePictures() { atlas.Complete(); }
    const Atlas& GetAtlas() const { return atlas; }
    // Sends the last frame's triangles again.
    void Submit() const;
    // Clears the whole target to one colour.
    void Clear(SDL_Color color) const;
    int DrawCalls() const { return static_cast<int>(batches.size()); }
    // How many graphics the last frame sent as they were drawn before, rather than drawing them again.
    int DrawnAsBefore() const { return drawnAsBefore; }
    // Off, every graphic is drawn anew in every frame, which gives the same pixels.
    void SetKeepsDrawings(bool value) { keepsDrawings = value; }
    // Whether the frames go to the target's context directly, where they can (in a web page); else, and while this
    // is off, SDL's renderer draws them. Both give the same pixels. Once SDL's renderer has drawn, the direct way
    // leaves its note of the context's state behind, so it is for one comparison of the two, not for going back and
    // forth.
    bool DrawsDirectly() const { return sender && direct; }
    void SetDrawsDirectly(bool value) { direct = value; }
    SDL_Renderer* Target() const { return target; }

private:
    void SetTransform(const Affine& localToWorld) override;
    void DrawSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part) override;
    void DrawSliced(Sprite sprite, const Rect& rect, Color color, float borderScale) override;
    void DrawPolygon(Sprite sprite, std::span<const Corner> corners, Vec2 extent) override;
    bool DrawGlyph(char32_t codePoint, Vec2 pen, GlyphStyle style, Color color) override;
    void Mark() override;
    void TakeBackToMark() override;
    bool DrawAsBefore(const Graphic& graphic, std::uint64_t look) override;
    void DoneDrawing(const Graphic& graphic) override;
    void ForgetUnusedDrawings();

    void AddQuad(const Atlas::Region& region, const Rect& rect, const Rect& part, Color color);
    void AddPolygon(const Atlas::Region& region, std::span<const Corner> corners);
    void AddPart(const Atlas::Region& region, std::span<const Corner> corners, const Rect& within);
    void AddVertices(const Atlas::Region& region, std::span<const Corner> corners, const auto& at);
    void Clip(const Rect& within);
    // Draws the items from `next` on, and leaves `next` past the one that failed, if one does.
    void DrawItems(std::span<const DrawOrder::Item> items, std::size_t& next, const Rect& view, const Affine& steady,
                   const Affine& shaken);

    SDL_Renderer* target;
    bool isSoftware;
    // Where the renderer's context can be drawn on directly, as in a web page; else SDL's renderer draws.
    std::unique_ptr<TriangleSender> sender;
    bool direct = true;
    Atlas atlas;
    DrawOrder order;

    Affine worldToPixels;
    Affine toPixels;
    float pixelsPerUnit = 1;
    float alpha = 1;
    Rect clip;
    // The item's clip that `clip` was worked out from, in this frame, and whether any of it is in view.
    std::optional<Rect> clipOf;
    bool clipShows = false;

    // What a graphic drew, in pixels, with everything besides its own look that went into it.
    struct Kept {
        // Where its vertices begin, in the kept vertices, and which texture they draw from.
        struct Run {
            SDL_Texture* texture;
            int firstVertex;
            int firstIndex;
        };
        std::uint64_t look = 0;
        Affine toPixels;
        Rect clip;
        float alpha = 0;
        std::uint64_t answers = 0;
        std::int64_t frame = 0;
        // Whether the vertices below are what it drew; until then only what went into it is noted.
        bool recorded = false;
        // Whether nothing of it was cut or left out by the clip, so that it can be sent again where it has moved,
        // with each vertex's place from the origin, wherever the clip still holds `bounds` (in pixels: its vertices
        // and every rectangle it tested against the clip).
        bool whole = false;
        Rect bounds;
        std::vector<Vec2> fromOrigin;
        std::vector<SDL_Vertex> vertices;
        // Counted from the first of its own vertices.
        std::vector<int> indices;
        std::vector<Run> runs;
    };
    // Where it has moved, at the origin of the transform now.
    void SendAgain(const Kept& drawing, bool moved);
    // Whether the clip now holds all of a whole drawing once moved to the transform's origin.
    bool FitsWhereMoved(const Kept& drawing) const;
    // Notes what the drawing under way tested against the clip, and whether the clip took anything from it.
    void Tested(const Rect& pixels, bool shows) {
        if (!keeping.graphic) return;
        keeping.whole &= shows;
        keeping.bounds = keeping.bounds.Including(pixels.min).Including(pixels.max);
    }
    // The drawing under way that may be kept: where the frame's buffers stood as it began.
    struct Keeping {
        const Graphic* graphic = nullptr;
        std::uint64_t look = 0;
        std::size_t vertex = 0;
        std::size_t index = 0;
        std::size_t batch = 0;
        std::uint64_t standIns = 0;
        std::uint64_t answers = 0;
        bool whole = true;
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    };
    bool keepsDrawings = true;
    std::unordered_map<const Graphic*, Kept> kept;
    Keeping keeping;
    std::int64_t frame = 0;
    int drawnAsBefore = 0;

    // Where the frame's buffers stood at the last Mark.
    struct Marked {
        std::size_t vertex = 0;
        std::size_t index = 0;
        std::size_t batch = 0;
    };
    Marked marked;

    // The places from the origin of the vertices of the drawing under way that may be kept.
    std::vector<Vec2> fromOrigin;
    std::vector<Corner> polygon;
    std::vector<Corner> clipped;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
