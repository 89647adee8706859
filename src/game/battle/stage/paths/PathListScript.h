#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/AnimatedGradient.h"
#include "game/battle/stage/paths/PathPointScript.h"

namespace game {

// A chain of points that creeps walk, joined by straight or curved segments. A line along it tints the road, with
// a fixed colour or a moving gradient.
class PathListScript : public GameBehaviour {
public:
    // A creep's progress counts this much for every segment behind it, so none may be longer.
    static constexpr float kSegmentProgress = 100;

    int Length() const { return static_cast<int>(PathList.size()); }
    bool IsNullOrEmpty() const { return PathList.empty(); }
    // Empty outside the path.
    Ref<PathPointScript> GetPoint(int index) const;
    bool IsProtected(int index) const { return GetPoint(index)->protectedPath; }
    std::optional<SortingLayer> GetEnemyLayer(int index) const { return GetPoint(index)->enemyLayer; }
    Vec2 StartPosition() const { return GetPoint(0)->Position(); }
    Vec2 SecondToLastPosition() const { return GetPoint(Length() - 2)->Position(); }
    Vec2 EndPosition() const { return GetPoint(Length() - 1)->Position(); }

    // Both are zero for points outside the path.
    Vec2 GetBezierPosition(int start, int end, float t) const;
    float GetPathDistance(int start, int end) const;

    // Either one stops the moving gradient.
    void SetPathColor(Color color);
    void ResetPathColor();

    // Gathers the points, and refuses a path that cannot be walked.
    void OnLoaded();
    HUB_PARTS(artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, line);
        FIELDS(d, PathList, detailPath, useAnimatedGradient, gradient, colors, nextColorDelay);
    }

    // In walking order. Unless content lists them, the points below this object.
    std::vector<Ref<PathPointScript>> PathList;

protected:
    void OnInitialize() override;

private:
    void OnUpdate() override;
    void VisualPathUpdate();
    void SetupAnimatedGradient();

    Ref<LineRenderer> line;
    // Steps of the line per curved segment.
    int detailPath = 5;
    bool useAnimatedGradient = false;
    AnimatedGradient gradient;
    std::vector<Color> colors;
    float nextColorDelay = 0.25f;
    std::size_t currentColor = 0;
    float nextInsert = -1;
};

}  // namespace game
