#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class Graphic;

// How glyphs are drawn. Sizes are in the local units of the text's object.
struct GlyphStyle {
    float size = 0;
    float outline = 0;
};

// What a Graphic draws with. Coordinates are local to the graphic's object until SetTransform says
// otherwise, and colours are multiplied by the alpha of the groups above it.
class Painter {
public:
    struct Corner {
        Vec2 position;
        // 0..1 from the sprite's bottom left.
        Vec2 uv;
        Color color;
    };

    virtual ~Painter() = default;

    virtual void SetTransform(const Affine& localToWorld) = 0;
    // `part` is the piece of the sprite to show. No sprite draws plain colour.
    virtual void DrawSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part = {{0, 0}, {1, 1}}) = 0;
    // Keeps the sprite's border at `borderScale` local units per design unit.
    virtual void DrawSliced(Sprite sprite, const Rect& rect, Color color, float borderScale) = 0;
    // A convex polygon. `extent` is about how large the whole sprite would be, in local units.
    virtual void DrawPolygon(Sprite sprite, std::span<const Corner> corners, Vec2 extent) = 0;
    // `pen` is on the baseline. With an outline width it draws the glyph grown by that much. Gives false, having
    // drawn nothing, while the glyph's picture is still to come, which it then asks for.
    virtual bool DrawGlyph(char32_t codePoint, Vec2 pen, GlyphStyle style, Color color) = 0;
    // What is drawn after Mark can be taken back with TakeBackToMark, as though it had never been drawn; a graphic
    // that must be drawn whole draws, and takes itself back if something of it could not be.
    virtual void Mark() {}
    virtual void TakeBackToMark() {}

    // A graphic that looks as it did can have the painter send again what it drew for it last, where the painter
    // kept that and it would come out the same here: `look` stands for everything the graphic's own drawing
    // depends on, and a look once changed never comes back under the same number. Gives whether it was sent;
    // if not, the graphic draws, then says DoneDrawing, and the painter may keep what it drew for that look.
    virtual bool DrawAsBefore(const Graphic& /*graphic*/, std::uint64_t /*look*/) { return false; }
    virtual void DoneDrawing(const Graphic& /*graphic*/) {}
};

}  // namespace engine
