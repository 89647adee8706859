/*
 * Reads both kinds of range from a two-element list through one template, and interpolates
 * whole-number ranges.
 */
#include "game/base/values/MinMax.h"

namespace game {

namespace {

template <class Range>
void ReadEnds(const ContentNode& node, Range& range) {
    const std::vector<ContentNode>& ends = node.List();
    if (ends.size() != 2) node.Fail("a range is written [min, max]");
    range.min = ends[0].As<decltype(range.min)>();
    range.max = ends[1].As<decltype(range.max)>();
}

}  // namespace

int MinMaxInt::Lerp(float t) const {
    const auto from = static_cast<float>(min);
    // From 2 to 6, t 0.6 gives 4.4 and so 4. Clamping holds a t outside 0 to 1 at the ends.
    return Clamp(RoundToInt(from - from * t + static_cast<float>(max) * t));
}

void ReadContent(const ContentNode& node, MinMaxInt& range) {
    ReadEnds(node, range);
}

void ReadContent(const ContentNode& node, MinMaxFloat& range) {
    ReadEnds(node, range);
}

}  // namespace game
