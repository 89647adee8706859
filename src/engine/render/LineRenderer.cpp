/*
 * Draws a line as one quad for each pair of neighbouring points, and keeps a trail by adding
 * points at the front and dropping old ones from the back. The trail's `points` and `times` run in
 * parallel, so both change together.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER(LineRenderer);
REGISTER(TrailRenderer);

void LineRenderer::Draw(Painter& painter) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Also covers fewer than two points, and keeps the division by `length` below sound.
    if (length <= 0) return;
    if (worldSpace) painter.SetTransform({});

    std::array<Painter::Corner, 4> quad;
    float walked = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 previous = points[i == 0 ? 0 : i - 1];
        walked += glm::distance(previous, points[i]);
        const float t = walked / length;
        const Vec2 along = Normalized(points[std::min(i + 1, points.size() - 1)] - previous);
        const Vec2 side = Vec2(-along.y, along.x) * (Lerp(width, endWidth < 0 ? width : endWidth, t) / 2);
        const Color shade = color * tint * gradient.Evaluate(t);
        // The last quad's far corners become this one's near ones, so pieces join without gaps;
        // the first pass only fills them.
        quad = {quad[1], {points[i] - side, {t, 0}, shade}, {points[i] + side, {t, 1}, shade}, quad[2]};
        if (i > 0) painter.DrawPolygon(sprite, quad, Vec2(width));
    }
}

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

void TrailRenderer::OnLateUpdate() {
    times.resize(points.size());
    while (!times.empty() && times.back() + time < Time::Now()) {
        times.pop_back();
        points.pop_back();
    }
    const Vec2 here = GetObject().Position();
    if (!points.empty() && points.front() == here) return;
    points.insert(points.begin(), here);
    times.insert(times.begin(), Time::Now());
}

}  // namespace engine
