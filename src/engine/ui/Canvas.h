#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

namespace engine {

// The root of a user interface. An outermost canvas sizes its object to the screen, in design units
// and never smaller than the design size, and lays it over the camera's view, so interface and world
// share one space. A nested canvas only groups, and may override the sorting.
class Canvas final : public SortingGroup {
public:
    bool IsOutermost() const;
    // Follows the screen and the camera now, not at the end of the frame.
    void Fit();
    static void FitAll();

    static constexpr void Describe(auto& d) {
        SortingGroup::Describe(d);
        FIELDS(d, camera);
    }
    int Order() const override { return -1000; }

    // The camera in use when empty.
    Ref<Camera> camera;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the last fit was made from and what it left, so that a fit with nothing changed writes nothing.
    struct Fitted {
        Vec2 screen;
        Insets insets;
        Vec2 design;
        Rect view;
        Affine parent;
        Vec2 parentSize;
        Vec2 size;
        Vec2 sizeDelta;
        Vec2 scale;
        Vec2 localPosition;
    };

    void FitTo(const Rect& view);

    std::optional<Fitted> fitted;
};

}  // namespace engine
