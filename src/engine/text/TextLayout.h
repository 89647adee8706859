#pragma once

#include <span>

#include "engine/render/Sprite.h"

namespace engine {

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(TextVerticalAlign, Top, Middle, Bottom);

// Turns marked-up text into glyphs and icons with places. It keeps its buffers, so laying out a text
// no longer than the last allocates nothing.
class TextLayout {
public:
    struct Piece {
        // 0 for an icon.
        char32_t codePoint = 0;
        Sprite icon;
        // Relative to the font size.
        float scale = 1;
        float advance = 0;
        std::optional<Color> color;
        // Views the parsed text.
        std::string_view link;
        Vec2 pen{0};
    };

    struct Style {
        float size;
        float lineSpacing;
        bool wrap;
        TextAlign align;
        TextVerticalAlign verticalAlign;
    };

    void Parse(std::string_view text, bool markup = true);
    // The room needed at the style's size; a width of 0 sets no limit.
    Vec2 Measure(const Style& style, float width);
    // Places the pieces in the box, at the largest size up to the style's at which they fit.
    void Place(Style style, const Rect& box);

    std::span<const Piece> Pieces() const { return pieces; }
    float PlacedSize() const { return placedSize; }
    // The box of a placed piece.
    Rect BoxOf(const Piece& piece) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    bool ApplyTag(std::string_view tag, Piece& current);
    void BreakLines(float limit);

    std::vector<Piece> pieces;
    std::vector<Line> lines;
    float placedSize = 0;
};

}  // namespace engine
