#pragma once

#include "engine/render/Graphic.h"

namespace engine {

// A strip through a list of points, coloured along its length. A sprite is stretched over it.
class LineRenderer : public Graphic {
public:
    void Draw(Painter& painter) override;

    static constexpr void Describe(auto& d) {
        Graphic::Describe(d);
        FIELDS(d, points, worldSpace, width, endWidth, gradient, sprite);
    }

    std::vector<Vec2> points;
    bool worldSpace = true;
    float width = 0.2f;
    // The width at the last point; negative means the same as `width`.
    float endWidth = -1;
    Gradient gradient;
    Sprite sprite;
};

// A line that follows where its object has been for the last `time` seconds, newest point first.
class TrailRenderer : public LineRenderer {
public:
    void Clear();

    static constexpr void Describe(auto& d) {
        LineRenderer::Describe(d);
        FIELDS(d, time);
    }

    float time = 0.15f;

protected:
    void OnDisable() override { Clear(); }

private:
    void OnLateUpdate() override;

    std::vector<double> times;
};

}  // namespace engine
