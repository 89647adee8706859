#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Mask;
class SortingGroup;

// A node of the scene: a name, an active flag, a place and components. Every object also has a
// rectangle, anchored to its parent's; for world objects it is empty and the anchors play no part.
// Sibling order is draw order on a canvas.
class Object final : public Tracked {
public:
    // A new, active object; at the top level of the active scene when there is no parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const;
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Runs the creation handlers of this tree now, even where it is hidden.
    void EnsureCreated();
    // The graphics of this tree, the object's own among them, that are drawn when it shows: enabled, on active
    // objects. None while it is hidden.
    int DrawnGraphics() const { return drawnGraphics; }

    // At the end of the frame.
    void Destroy();
    // References are empty on return; the memory lasts until the frame ends, so callers can unwind.
    void DestroyImmediate();
    // The top-level object that holds this one survives scene changes.
    void KeepAcrossScenes();

    Ref<Object> Parent() const;
    std::span<Object* const> Children() const { return children; }
    void SetParent(Object* newParent, bool keepWorldPlace = true);
    // Also true for the object itself.
    bool IsInside(const Object& ancestor) const;
    // The nearest descendant whose path ends this way: "Label" or "Accept/Label".
    Ref<Object> Find(std::string_view pathEnd) const;
    bool PathEndsWith(std::string_view pathEnd) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // In the world.
    Vec2 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec2 value);
    float Rotation() const { return AngleOf(WorldMatrix().x); }
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    const Affine& WorldMatrix() const { return worldIsStale ? RefreshWorldMatrix() : world; }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return InverseWorldMatrix().Point(worldPoint); }
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

    // From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorPoint()); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }

    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    // The size beyond the span of the anchors, which is the whole size where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // The corners' offsets from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&Add(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* found = As<T>(*component)) return found;
        return nullptr;
    }

    // These three include the object itself, and hidden objects too.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Object* at = this; at; at = at->parent)
            if (Ref<T> found = at->GetComponent<T>()) return found;
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponentInChildren() const {
        if (Ref<T> found = GetComponent<T>()) return found;
        for (const Object* child : children)
            if (Ref<T> found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> all;
        VisitComponents([&](Component& component) {
            if (T* found = As<T>(component)) all.emplace_back(found);
        });
        return all;
    }

    void VisitComponents(const std::function<void(Component&)>& each) const;

    // The component as a T, or null. A class that none derives from is told by the component's own class alone:
    // a search of a tree asks that of every component it passes, and a cast would walk each one's bases.
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    // What a binding can ask of any object.
    static constexpr void Describe(auto& d) {
        OPERATION(d, "SetActive", &Object::SetActive);
        OPERATION(d, "Show", &Object::Show);
        OPERATION(d, "Hide", &Object::Hide);
        OPERATION(d, "Destroy", &Object::Destroy);
        OPERATION(d, "SetPosition", &Object::SetPosition);
        OPERATION(d, "SetAnchoredPosition", &Object::SetAnchoredPosition);
    }

private:
    friend class Canvas;
    friend class Component;
    friend class CanvasGroup;
    friend class Control;
    friend class Copier;
    friend class DrawOrder;
    friend class Graphic;
    friend class Mask;
    friend class SceneBuilder;
    friend class SortingGroup;
    friend class World;

    Object(std::string name, Object* parent);
    Component& Add(std::unique_ptr<Component> component);
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    // Whether it fills its parent exactly, as a picture behind the others does.
    bool FillsParent() const { return anchorMin == Vec2(0) && anchorMax == Vec2(1) && sizeDelta == Vec2(0); }
    // The part of the parent's rectangle clear of the screen's safe insets, from the parent's pivot.
    Rect SafeRectOfParent() const;
    Vec2 SafeAnchorPoint() const;
    Vec2 SafeAnchorSpan() const;
    // Follows a change of the screen's safe insets, or of whether this canvas keeps clear of them.
    void SafeAreaChanged();
    const Affine& RefreshWorldMatrix() const;
    const Affine& InverseWorldMatrix() const;
    // Under a parent of its own, rather than at the top of its scene.
    bool HasParent() const { return parent && parent->parent; }
    void Unlink();
    void Moved();
    void Resized();
    void ChildrenChanged();
    // Adds to the count of drawn graphics of this object and of all above it.
    void CountDrawn(int change);
    void RefreshActive();
    static void RefreshActive(std::span<Object* const> trees);
    void MarkActive(std::vector<Ref<Component>>& affected);

    std::string name;
    // Top-level objects hang from the root of their scene, which has no parent itself.
    Object* parent = nullptr;
    // Owned; only the world deletes objects.
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    // The components that drawing asks for, so that it need not search.
    std::vector<Graphic*> graphics;
    SortingGroup* group = nullptr;
    CanvasGroup* fade = nullptr;
    // The first group among the components, created or not yet, which presses ask after.
    CanvasGroup* firstGroup = nullptr;
    Mask* mask = nullptr;
    // Kept up to date as graphics come and go, are enabled or disabled, and objects are shown, hidden, moved to
    // other parents and destroyed. Drawing passes by a tree that has none, however many objects it holds.
    int drawnGraphics = 0;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool dying = false;
    // Set on an outermost canvas while the screen has safe insets: the canvas fills the whole screen, and so does
    // any object filling it exactly, but whatever else it holds is placed in the part clear of the insets.
    bool safeAreaRoot : 1 = false;
    // That root, or an object filling one of these exactly: its children are placed clear of the insets.
    bool safeArea : 1 = false;

    Vec2 anchoredPosition{0};
    float rotation = 0;
    Vec2 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Vec2 size{0};
    mutable Affine world;
    mutable bool worldIsStale = true;
    // What objects that follow others, and colliders, ask of their place every frame.
    mutable Affine inverseWorld;
    mutable Vec2 worldScale{1};
    mutable bool inverseIsStale = true;
    mutable bool scaleIsStale = true;
};

// Inline, since the battle places and turns hundreds of objects a frame through them.
inline void Object::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) Moved();
}

inline void Object::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) != value) Moved();
}

inline void Object::SetAnchoredPosition(Vec2 value) {
    if (std::exchange(anchoredPosition, value) != value) Moved();
}

inline Vec2 Object::AnchorSpan() const {
    if (parent && parent->safeArea && !FillsParent()) return SafeAnchorSpan();
    return parent ? parent->size * (anchorMax - anchorMin) : Vec2(0);
}

inline Vec2 Object::AnchorPoint() const {
    if (parent && parent->safeArea && !FillsParent()) return SafeAnchorPoint();
    return parent ? parent->size * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2(0);
}

template <class T>
Ref<T> Component::GetComponent() const {
    return object->GetComponent<T>();
}

// Copies a template or a live object with its whole tree, name, active flag and described fields.
// References and bindings into the tree are turned to the copy. Without a parent the copy stands at
// the top level of the active scene.
Ref<Object> Instantiate(const Object& original, Object* parent = nullptr);
Ref<Component> InstantiateComponent(const Component& original, Object* parent);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Object* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent).Get());
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Object* parent = nullptr) {
    return Instantiate(*original, parent);
}

}  // namespace engine
