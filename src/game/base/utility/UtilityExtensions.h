#pragma once

#include "game/Prelude.h"

// Small things to do to scene objects. Showing, hiding and destroying are the object's own operations.
namespace game {

void ResetTransform(Object& object, Vec2 localPosition = Vec2(0), float localRotation = 0, Vec2 localScale = Vec2(1));
// Resets the object under its new parent. Its children keep their layers.
void Reparent(Object& object, Object* parent, int layer, Vec2 localPosition = Vec2(0));
// A copy under the parent, on the parent's layer.
Ref<Object> InstantiateSmart(const Object& original, Object& parent, Vec2 localPosition = Vec2(0));
// The children are hidden at once either way.
void DestroyChildren(Object* parent, bool immediate = false);
// Turns the object's up axis towards the point.
void LookAt2D(Object& object, Vec2 worldPosition);
bool IsInLayerMask(int mask, int layer);

void SetAnchorX(Object& rect, float min, float max, float pivot);
void SetAnchorY(Object& rect, float min, float max, float pivot);

template <class T>
Ref<T> GetOrCreateComponent(Object& owner) {
    const Ref<T> found = owner.GetComponent<T>();
    return found ? found : owner.AddComponent<T>();
}

template <class T>
Ref<T> GetComponentSmart(Object& owner, Ref<T>& cache, bool create) {
    if (!cache) cache = create ? GetOrCreateComponent<T>(owner) : owner.GetComponent<T>();
    return cache;
}

template <class T>
std::vector<Ref<T>> GetComponentsInImmediateChildren(const Object& parent) {
    std::vector<Ref<T>> all;
    for (const Object* child : parent.Children())
        if (Ref<T> found = child->GetComponent<T>()) all.push_back(std::move(found));
    return all;
}

namespace ScreenRectMath {

// The rectangle in the world, grown to contain the world's origin.
Rect GetBounds(const Object& rect);
bool IsFullyVisibleIN(const Object& rect, const Object& viewport);
bool IsPartiallyVisibleIN(const Object& rect, const Object& viewport);

}  // namespace ScreenRectMath

}  // namespace game
