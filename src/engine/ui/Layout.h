#pragma once

#include "engine/scene/Object.h"

namespace engine {

NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Content writes one number, or `[left, top, right, bottom]`.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};
void ReadContent(const ContentNode& node, Padding& value);

// Base of what arranges an object or its children. It runs at the end of a frame in which they changed.
class Layout : public Component {
public:
    // Arranges every layout of this tree now, innermost first.
    static void Rebuild(Object& root);
    static void RebuildStale();

    void MarkStale();

protected:
    virtual void Arrange() = 0;

    void OnEnable() override { MarkStale(); }
    void OnRectChanged() override { MarkStale(); }
    void OnChildrenChanged() override { MarkStale(); }

private:
    void Run();

    bool stale = false;
};

// Places its shown children, which keep their own sizes, and can size its object to hold them.
class LayoutGroup : public Layout {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, padding, alignment, fitWidth, fitHeight);
    }

    Padding padding;
    Alignment alignment = Alignment::Center;
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    static bool TakesPart(const Object& child);
    // Applies the fits and answers where, in local space, content of this size goes.
    Rect PlaceContent(Vec2 contentSize);
    Vec2 AlignmentFactors() const;
    static void PlaceChild(Object& child, Vec2 bottomLeft);
};

// One line of children; see HorizontalLayout and VerticalLayout.
class LineLayout : public LayoutGroup {
public:
    static constexpr void Describe(auto& d) {
        LayoutGroup::Describe(d);
        FIELDS(d, spacing);
    }

    float spacing = 0;

protected:
    explicit LineLayout(int axis) : axis(axis) {}
    void Arrange() override;

private:
    int axis;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Rows of equal cells, filled from the top left. Children are given the cell's size.
class GridLayout : public LayoutGroup {
public:
    void SetCellSize(Vec2 value);

    static constexpr void Describe(auto& d) {
        LayoutGroup::Describe(d);
        FIELDS(d, cellSize, spacing, columns, alignLastRow);
    }

    Vec2 cellSize{100};
    Vec2 spacing{0};
    // As many as fit when 0.
    int columns = 0;
    // A row that is not full follows the alignment instead of starting at the left.
    bool alignLastRow = false;

protected:
    void Arrange() override;
};

// Sizes its object to the text on it, up to `maxWidth` when that is set.
class TextFitter : public Layout {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, fitWidth, fitHeight, maxWidth);
    }

    bool fitWidth = true;
    bool fitHeight = false;
    float maxWidth = 0;

protected:
    void Arrange() override;
};

// Keeps its object out of the parent's layout group.
class IgnoreLayout : public Component {};

}  // namespace engine
