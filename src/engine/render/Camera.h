#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Looks at the world from its object's position. The camera enabled last is the one in use.
class Camera : public Component {
public:
    // Empty while no camera is enabled; the engine then shows the design size around the origin.
    static Ref<Camera> Main();
    static Rect MainView();
    static Rect MainSafeView();

    // What is seen, in world units.
    Rect View() const;
    // The part of the view clear of the screen's safe insets, around the camera's position; the whole view without.
    Rect SafeView() const;
    // Screen points are pixels from the bottom left; viewport points run 0..1.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    Vec2 WorldToViewport(Vec2 worldPoint) const;

    int Order() const override { return -1100; }
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, orthographicSize, minimumHalfWidth, background);
    }

    // Half the view's height. A narrow screen shows more, so as to keep `minimumHalfWidth`.
    float orthographicSize = 19.2f;
    float minimumHalfWidth = 10.8f;
    Color background = Color::Black();
    // Shifts the drawn world but not the canvases, for shakes.
    Vec2 viewOffset{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Through the camera in use.
Vec2 ScreenToWorld(Vec2 screenPoint);
Vec2 WorldToScreen(Vec2 worldPoint);

}  // namespace engine
