#include "engine/render/Skyline.h"

namespace engine {

Skyline::Skyline(glm::ivec2 pageSize) : pageSize(pageSize), segments{{0, 0, pageSize.x}} {}

std::optional<std::pair<int, long long>> Skyline::Fit(std::size_t first, int width) const {
    const int left = segments[first].x;
    if (left + width > pageSize.x) return std::nullopt;
    int top = 0;
    for (std::size_t i = first; i < segments.size() && segments[i].x < left + width; ++i)
        top = std::max(top, segments[i].y);
    long long lost = 0;
    for (std::size_t i = first; i < segments.size() && segments[i].x < left + width; ++i) {
        const int covered = std::min(segments[i].x + segments[i].width, left + width) - segments[i].x;
        lost += static_cast<long long>(covered) * (top - segments[i].y);
    }
    return std::pair{top, lost};
}

std::optional<glm::ivec2> Skyline::Reserve(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > pageSize.x || size.y > pageSize.y) return std::nullopt;
    std::optional<std::size_t> best;
    int bestTop = 0;
    long long bestLost = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto fit = Fit(i, size.x);
        if (!fit || fit->first + size.y > pageSize.y) continue;
        // Lowest first, since the page fills from the bottom; then whatever wastes least beneath it.
        if (!best || fit->first < bestTop || (fit->first == bestTop && fit->second < bestLost)) {
            best = i;
            bestTop = fit->first;
            bestLost = fit->second;
        }
    }
    if (!best) return std::nullopt;

    const int left = segments[*best].x;
    const int right = left + size.x;
    // The segments under the new one go; one that reaches past its right edge keeps the part that does.
    std::size_t end = *best;
    while (end < segments.size() && segments[end].x + segments[end].width <= right) ++end;
    if (end < segments.size() && segments[end].x < right) {
        segments[end].width -= right - segments[end].x;
        segments[end].x = right;
    }
    segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(*best),
                   segments.begin() + static_cast<std::ptrdiff_t>(end));
    const auto added =
        segments.insert(segments.begin() + static_cast<std::ptrdiff_t>(*best), {left, bestTop + size.y, size.x});
    // Neighbours at the same height are one segment.
    if (const auto next = std::next(added); next != segments.end() && next->y == added->y) {
        added->width += next->width;
        segments.erase(next);
    }
    if (added != segments.begin() && std::prev(added)->y == added->y) {
        std::prev(added)->width += added->width;
        segments.erase(added);
    }
    return glm::ivec2(left, bestTop);
}

float Skyline::Covered() const {
    long long below = 0;
    for (const Segment& segment : segments) below += static_cast<long long>(segment.width) * segment.y;
    return static_cast<float>(below) / (static_cast<float>(pageSize.x) * static_cast<float>(pageSize.y));
}

}  // namespace engine
