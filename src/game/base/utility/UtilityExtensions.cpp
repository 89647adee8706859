/*
 * Helpers that place, copy, clear, turn and measure scene objects. InstantiateSmart relies on
 * Reparent, which in turn relies on ResetTransform, so a change to the reset reaches both.
 */
#include "game/base/utility/UtilityExtensions.h"

namespace game {

void ResetTransform(Object& object, Vec2 localPosition, float localRotation, Vec2 localScale) {
    object.SetLocalPosition(localPosition);
    object.SetLocalRotation(localRotation);
    object.SetLocalScale(localScale);
}

void Reparent(Object& object, Object* parent, int layer, Vec2 localPosition) {
    object.SetParent(parent);
    object.SetLayer(layer);
    // Comes after SetParent because the local values are relative to the new parent. Rotation and
    // scale take their defaults.
    ResetTransform(object, localPosition);
}

Ref<Object> InstantiateSmart(const Object& original, Object& parent, Vec2 localPosition) {
    Ref<Object> copy = Instantiate(original, &parent);
    // The copy already has its parent; this gives it the parent's layer and drops the position,
    // rotation and scale it took from the original.
    Reparent(*copy, &parent, parent.Layer(), localPosition);
    return copy;
}

void DestroyChildren(Object* parent, bool immediate) {
    if (!parent) return;
    // A copy of the list, since destroying children can change the parent's own list during the
    // walk. The last child goes first.
    const std::vector<Ref<Object>> children(parent->Children().rbegin(), parent->Children().rend());
    for (const Ref<Object>& child : children) {
        if (!child) continue;
        child->Hide();
        if (immediate)
            child->DestroyImmediate();
        else
            child->Destroy();
    }
}

void LookAt2D(Object& object, Vec2 worldPosition) {
    // A direction at 90 degrees gives a rotation of 0, so an unrotated object counts as facing up.
    object.SetRotation(AngleOf(worldPosition - object.Position()) - 90);
}

bool IsInLayerMask(int mask, int layer) {
    // The layer wraps into 0 to 31, so 33 is tested as 1.
    return (mask & static_cast<int>(LayerBit(layer & 31))) > 0;
}

void SetAnchorX(Object& rect, float min, float max, float pivot) {
    // Anchors and pivot are set as pairs, so the y parts are read back to leave them as they were.
    rect.SetAnchors({min, rect.AnchorMin().y}, {max, rect.AnchorMax().y});
    rect.SetPivot({pivot, rect.Pivot().y});
}

void SetAnchorY(Object& rect, float min, float max, float pivot) {
    rect.SetAnchors({rect.AnchorMin().x, min}, {rect.AnchorMax().x, max});
    rect.SetPivot({rect.Pivot().x, pivot});
}

Rect ScreenRectMath::GetBounds(const Object& rect) {
    return rect.WorldRect().Including(Vec2(0));
}

bool ScreenRectMath::IsFullyVisibleIN(const Object& rect, const Object& viewport) {
    const Rect inner = GetBounds(rect);
    const Rect outer = GetBounds(viewport);
    // Two opposite corners are enough, since a Rect is described by its min and max.
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool ScreenRectMath::IsPartiallyVisibleIN(const Object& rect, const Object& viewport) {
    const Vec2 shared = GetBounds(rect).Intersection(GetBounds(viewport)).Size();
    return shared.x >= 0 && shared.y >= 0;
}

}  // namespace game
