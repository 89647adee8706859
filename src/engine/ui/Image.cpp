/*
 * Draws a sprite or plain colour whole, nine-sliced or partly filled. Draw settles the sprite,
 * shade and rectangle, then picks one painter call; a radial fill comes first and so ignores a
 * sprite's border.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

// A fan of triangles, clockwise from the top, with a corner of the rectangle at every other step.
void DrawRadial(Painter& painter, Sprite sprite, const Rect& rect, Color color, float amount, bool reversed) {
    constexpr float kStep = 45;
    const auto corner = [&](Vec2 uv) { return Painter::Corner{rect.min + rect.Size() * uv, uv, color}; };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction = Rotated({0, 1}, reversed ? degrees : -degrees);
        // Dividing by the larger component pushes the point from the circle out to the square: at
        // 45 degrees both become 1, which is a corner.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = amount * 360;
    for (int i = 0; kStep * static_cast<float>(i) < sweep; ++i) {
        const float from = kStep * static_cast<float>(i);
        // The last triangle stops at the sweep: an amount of 0.3 is 108 degrees, drawn as 0 to 45,
        // 45 to 90 and 90 to 108.
        const std::array triangle{corner(Vec2(0.5f)), onEdge(from), onEdge(std::min(from + kStep, sweep))};
        painter.DrawPolygon(sprite, triangle, rect.Size());
    }
}

}  // namespace

REGISTER(Image);

void Image::Draw(Painter& painter) {
    const Sprite shown = ShownSprite();
    const Color shade = color * tint;
    const bool sliced = shown && shown.Info()->HasBorder();
    const float amount = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
    Rect rect = GetObject().LocalRect();
    if (amount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (shown && !sliced && preserveAspect) {
        // A 200 by 100 sprite in a 100 by 100 rectangle takes the smaller ratio, 0.5, and is drawn
        // 100 by 50 in the middle.
        const Vec2 fit = rect.Size() / shown.Size();
        rect = Rect::Around(rect.Center(), shown.Size() * std::min(fit.x, fit.y));
    }
    if (fillMethod == FillMethod::Radial) return DrawRadial(painter, shown, rect, shade, amount, fillReversed);

    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    Rect part{Vec2(0), Vec2(1)};
    (fillReversed ? part.min : part.max)[axis] = fillReversed ? 1 - amount : amount;
    const Rect filled{rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
    if (sliced) return painter.DrawSliced(shown, filled, shade, borderScale);
    // Bar squeezes the whole sprite into the filled part, while the others show just the matching
    // piece of it.
    painter.DrawSprite(shown, filled, shade, fillMethod == FillMethod::Bar ? Rect{Vec2(0), Vec2(1)} : part);
}

}  // namespace engine
