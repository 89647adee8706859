#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

class Painter;

// Base of everything that is drawn. Standing alone it is sorted by layer and order; inside a
// sorting group or canvas, by order and then by its place in the tree.
class Graphic : public Component {
public:
    virtual void Draw(Painter& painter) = 0;
    // Whether a pointer at this world point lands on the graphic. Never without `catchesTouches`: hit tests
    // pass over the graphics that have it off without asking them.
    virtual bool CatchesPointer(Vec2 worldPoint) const;

    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, color, sortingLayer, sortingOrder, catchesTouches);
        OPERATIONS(d, SetColor, SetAlpha);
    }

    Color color;
    // Multiplies `color`; a button's tint goes here.
    Color tint;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    // Off unless content asks for it: most pictures and texts should let presses through.
    bool catchesTouches = false;

protected:
    void OnCreate() override;
};

// Draws its whole tree as one item of a sorting layer. Inside another group it is one item of that
// group, unless it overrides the sorting.
class SortingGroup : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, sortingLayer, sortingOrder, overrideSorting);
    }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    bool overrideSorting = false;

protected:
    void OnCreate() override;
};

// Fades a whole tree, and can stop it from taking presses.
class CanvasGroup : public Component {
public:
    void SetAlpha(float value) { alpha = value; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, alpha, interactable, blocksTouches);
        OPERATIONS(d, SetAlpha);
    }

    float alpha = 1;
    bool interactable = true;
    // Off, the tree's graphics let every press through.
    bool blocksTouches = true;

protected:
    void OnCreate() override;
};

// Clips its tree, for drawing and for presses, to its object's upright rectangle.
class Mask : public Component {
protected:
    void OnCreate() override;
};

}  // namespace engine
