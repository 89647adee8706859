/*
 * Moves the content by its anchored position, which Limits() bounds on each axis. While a drag
 * lasts, OnDrag sets the position and OnLateUpdate only measures the resulting speed. After
 * release OnLateUpdate spends that speed as inertia and pulls the content back inside the limits.
 * It also reports position changes, including those made by the setters.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Rates per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocityTracking = 20;
// How much of a drag past an end is followed.
constexpr float kOverscrollShare = 0.35f;
constexpr float kRestingSpeed = 5;

}  // namespace

REGISTER(ScrollView);

// At `highest` the lower left corners of content and view meet; taking off the slack makes the
// upper right ones meet. Content 300 tall in a view of 100 can travel 200; content of 60 cannot
// travel, and a pivot of 1 puts it 40 up, against the top.
Rect ScrollView::Limits() const {
    const Rect view = GetObject().LocalRect();
    const Vec2 size = content->Size() * content->LocalScale();
    const Vec2 corner = content->LocalPosition() - size * content->Pivot();
    const Vec2 slack = glm::max(size - view.Size(), Vec2(0));
    // Content smaller than the view rests where its pivot says.
    const Vec2 highest =
        content->AnchoredPosition() + view.min - corner + glm::max(view.Size() - size, Vec2(0)) * content->Pivot();
    return {highest - slack, highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 at = content->AnchoredPosition();
    return {InverseLerp(limits.max.x, limits.min.x, at.x), 1 - InverseLerp(limits.min.y, limits.max.y, at.y)};
}

void ScrollView::SetVerticalPosition(float normalized) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, Lerp(Limits().max.y, Limits().min.y, normalized)});
    velocity.y = 0;
}

void ScrollView::SetHorizontalPosition(float normalized) {
    content->SetAnchoredPosition({Lerp(Limits().max.x, Limits().min.x, normalized), content->AnchoredPosition().y});
    velocity.x = 0;
}

void ScrollView::OnPotentialDrag(const Pointer&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const Pointer&) {
    dragging = true;
    lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const auto local = [this](Vec2 point) { return GetObject().ToLocal(ScreenToWorld(point)); };
    Vec2 step = local(pointer.position) - local(pointer.position - pointer.delta);
    if (pointer.wheel != 0 && !vertical) step = {-step.y, 0};

    const Rect limits = Limits();
    const Vec2 from = content->AnchoredPosition();
    // With limits 0..200, a step of 30 from 190 is 10 inside and 20 beyond: a drag ends at 207,
    // the wheel at 200.
    const Vec2 inside = glm::clamp(from + step, limits.min, limits.max) - glm::clamp(from, limits.min, limits.max);
    const Vec2 beyond = pointer.wheel != 0 ? Vec2(0) : (step - inside) * kOverscrollShare;
    content->SetAnchoredPosition(from + (inside + beyond) * Axes());
}

void ScrollView::OnEndDrag(const Pointer&) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    Vec2 at = content->AnchoredPosition();
    if (dragging) {
        // Blending over frames keeps one uneven frame from deciding the speed at release.
        velocity = Lerp(velocity, (at - std::exchange(lastPosition, at)) / seconds, kVelocityTracking * seconds);
    } else {
        const Rect limits = Limits();
        const Vec2 excess = (at - glm::clamp(at, limits.min, limits.max)) * Axes();
        velocity *= std::exp(-seconds * (excess == Vec2(0) ? kFriction : 2 * kSpringBack));
        if (glm::length(velocity) < kRestingSpeed) StopMovement();
        // At 0.02 seconds, an excess of 10 shrinks by 2.8. The clamp keeps a long frame's pull
        // from overshooting the limit.
        at += velocity * Axes() * seconds -
              (glm::length(excess) < 0.5f ? excess : excess * Clamp01(kSpringBack * seconds));
        content->SetAnchoredPosition(at);
    }
    const Vec2 normalized = NormalizedPosition();
    if (std::exchange(lastNormalized, normalized) != normalized) onValueChanged.Invoke(normalized);
}

}  // namespace engine
