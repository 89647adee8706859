#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Packs rectangles into a page as they come, each as low as it fits, keeping only the outline of what is taken: a run
// of segments across the page's width, each at the height below which everything is taken or lost. Pictures of very
// different heights waste far less of a page this way than on shelves.
class Skyline {
public:
    explicit Skyline(glm::ivec2 pageSize);

    // The corner of a free area of that size, now taken; none when the page has no room for it.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    // The share of the page below the outline, which nothing can be given any more.
    float Covered() const;

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    // How high a rectangle of that width starting at segment `first` must sit, and the area it would leave unusable
    // below it; none where it would reach past the page's right edge.
    std::optional<std::pair<int, long long>> Fit(std::size_t first, int width) const;

    glm::ivec2 pageSize;
    std::vector<Segment> segments;
};

}  // namespace engine
