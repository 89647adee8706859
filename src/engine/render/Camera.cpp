/*
 * Works out which rectangle of the world the screen shows and maps points between the two. Enabled
 * cameras add themselves to one list per app, and Main reads its end. ViewAround computes a view
 * afresh at each call, so a moved camera or a resized screen counts at once. The free functions go
 * through MainView, so they work with no camera enabled too.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> list;
};

// With safe insets the least size is kept, around the centre, in the part of the screen clear of them; the rest of
// the view runs under them.
Rect ViewAround(Vec2 center, Vec2 leastHalfSize, bool safePart = false) {
    const Insets& insets = Screen::SafeInsets();
    if (insets.IsEmpty()) {
        const float aspect = Screen::Size().x / Screen::Size().y;
        // Half sizes of 10.8 by 19.2 on a 1080 by 2400 screen: 10.8 / 0.45 = 24 beats 19.2, so the
        // view is 21.6 by 48.
        const float halfHeight = std::max(leastHalfSize.y, leastHalfSize.x / aspect);
        return Rect::Around(center, Vec2(aspect, 1) * (2 * halfHeight));
    }
    const Vec2 screen = Screen::Size();
    // At least one pixel, as both sides are divided by below.
    const Vec2 safe = glm::max(screen - Vec2(insets.left + insets.right, insets.top + insets.bottom), Vec2(1));
    const float halfHeight = std::max(leastHalfSize.y, leastHalfSize.x * safe.y / safe.x);
    const float perPixel = 2 * halfHeight / safe.y;
    if (safePart) return Rect::Around(center, safe * perPixel);
    // The view shifts against the insets so that `center` lands mid safe part: with 240 pixels
    // inset at the top alone, the offset is -120 and the view's centre moves up by 120 pixels'
    // worth.
    const Vec2 safeCenterOffset = Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.0f;
    return Rect::Around(center - safeCenterOffset * perPixel, screen * perPixel);
}

Vec2 PointIn(const Rect& view, Vec2 screenPoint) {
    return view.min + screenPoint / Screen::Size() * view.Size();
}

Vec2 ShareOf(const Rect& view, Vec2 worldPoint) {
    return (worldPoint - view.min) / view.Size();
}

}  // namespace

REGISTER(Camera);

Ref<Camera> Camera::Main() {
    const auto& cameras = AppLocal<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::MainView() {
    if (const Ref<Camera> camera = Main()) return camera->View();
    const EngineSettings& settings = Engine::Current().Settings();
    return ViewAround(Vec2(0), settings.designSize / (2 * settings.unitSize));
}

Rect Camera::MainSafeView() {
    if (const Ref<Camera> camera = Main()) return camera->SafeView();
    const EngineSettings& settings = Engine::Current().Settings();
    return ViewAround(Vec2(0), settings.designSize / (2 * settings.unitSize), true);
}

Rect Camera::View() const {
    return ViewAround(GetObject().Position(), {minimumHalfWidth, orthographicSize});
}

Rect Camera::SafeView() const {
    return ViewAround(GetObject().Position(), {minimumHalfWidth, orthographicSize}, true);
}
Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return PointIn(View(), screenPoint);
}
Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return WorldToViewport(worldPoint) * Screen::Size();
}
Vec2 Camera::WorldToViewport(Vec2 worldPoint) const {
    return ShareOf(View(), worldPoint);
}
void Camera::OnEnable() {
    AppLocal<EnabledCameras>().list.push_back(this);
}
void Camera::OnDisable() {
    // Found by value, since cameras may go in any order; if the last goes, the one enabled before
    // it takes over.
    std::erase(AppLocal<EnabledCameras>().list, this);
}
Vec2 ScreenToWorld(Vec2 screenPoint) {
    return PointIn(Camera::MainView(), screenPoint);
}
Vec2 WorldToScreen(Vec2 worldPoint) {
    return ShareOf(Camera::MainView(), worldPoint) * Screen::Size();
}

}  // namespace engine
