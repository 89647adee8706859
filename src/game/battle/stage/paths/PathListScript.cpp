/*
 * Checks a path when it is loaded, tells where a position between two points lies and how long the
 * stretch is, and draws the line along it. The measured length and the drawn line are both sampled
 * from GetBezierPosition, so they follow the same curve. The colour is either fixed, with updates
 * switched off, or a gradient that OnUpdate feeds and moves.
 */
#include "game/battle/stage/paths/PathListScript.h"

#include "game/hub/ArtSettings.h"
#include "game/ui/Theme.h"

namespace game {

REGISTER(PathListScript);

namespace {

// Chords cut the corners of a curve, so its measured length comes out slightly short.
constexpr int kChordsPerCurve = 10;

}  // namespace

void PathListScript::OnLoaded() {
    if (PathList.empty()) PathList = GetObject().GetComponentsInChildren<PathPointScript>();
    Require(Length() >= 2, "a path needs at least two points");
    Require(detailPath > 0, "detailPath must be above 0");
    // SetupAnimatedGradient takes the first colour, and OnUpdate divides by their number.
    Require(!useAnimatedGradient || !colors.empty(), "an animated gradient needs colors");
    for (int i = 0; i + 1 < Length(); ++i) {
        const float length = GetPathDistance(i, i + 1);
        // At a length of 120, a creep at the segment's end would count for more than one just
        // entering the next, which starts 100 higher.
        Require(length > 0 && length < kSegmentProgress, "every segment must be longer than 0 and shorter than 100");
    }
}

Ref<PathPointScript> PathListScript::GetPoint(int index) const {
    return index >= 0 && index < Length() ? PathList[index] : nullptr;
}

Vec2 PathListScript::GetBezierPosition(int start, int end, float t) const {
    const PathPointScript* first = GetPoint(start);
    const PathPointScript* last = GetPoint(end);
    if (!first || !last) return Vec2(0);
    if (!first->controlPoint) return Lerp(first->Position(), last->Position(), t);

    // Blends towards the control point and away from it, then between the two results. From (0,0)
    // by (5,10) to (10,0) at t = 0.5, a is (2.5,5), b is (7.5,5) and the answer (5,5).
    const Vec2 control = first->ControlPosition();
    const Vec2 a = first->Position() + (control - first->Position()) * t;
    const Vec2 b = control + (last->Position() - control) * t;
    return a + (b - a) * t;
}

float PathListScript::GetPathDistance(int start, int end) const {
    if (!GetPoint(start) || !GetPoint(end)) return 0;
    const int chords = GetPoint(start)->controlPoint ? kChordsPerCurve : 1;
    float length = 0;
    Vec2 from = GetPoint(start)->Position();
    for (int i = 1; i <= chords; ++i) {
        const Vec2 to = GetBezierPosition(start, end, static_cast<float>(i) / static_cast<float>(chords));
        length += glm::distance(std::exchange(from, to), to);
    }
    return length;
}

void PathListScript::OnInitialize() {
    VisualPathUpdate();
    useAnimatedGradient ? SetupAnimatedGradient() : ResetPathColor();
}

void PathListScript::VisualPathUpdate() {
    line->points = {StartPosition()};
    for (int start = 0; start + 1 < Length(); ++start) {
        const int steps = GetPoint(start)->controlPoint ? detailPath : 1;
        // Starts at 1 because the segment's first point is already in the line. A curve with
        // detailPath 5 and then a straight segment give 1 + 5 + 1 = 7 points.
        for (int i = 1; i <= steps; ++i)
            line->points.push_back(
                GetBezierPosition(start, start + 1, static_cast<float>(i) / static_cast<float>(steps)));
    }
}

void PathListScript::SetPathColor(Color color) {
    line->gradient.keys = {{0, color}};
    SetEnabled(false);
}

void PathListScript::ResetPathColor() {
    SetPathColor(controllers->artSettings->darkTheme->path);
}

void PathListScript::SetupAnimatedGradient() {
    gradient.Clear();
    gradient.Add(colors.front(), 0);
    gradient.Move(0);
    line->gradient = gradient.gradient;
    currentColor = 0;
    nextInsert = -1;
    SetEnabled(true);
}

void PathListScript::OnUpdate() {
    if (!useAnimatedGradient) return SetEnabled(false);
    nextInsert -= Time::Delta();
    if (nextInsert <= 0) {
        gradient.Add(colors[currentColor], 0);
        currentColor = (currentColor + 1) % colors.size();
        // Adding the delay instead of resetting the timer carries the overshoot over, so uneven
        // frames do not stretch the rhythm.
        nextInsert += nextColorDelay;
    }
    gradient.Move(Time::Delta());
    line->gradient = gradient.gradient;
}

}  // namespace game
