#pragma once

#include "engine/render/Graphic.h"

namespace engine {

// The shown graphics of every scene, back to front, with what their ancestors do to them. Drawing
// goes by the whole list, hit tests by the part of it that can take a touch.
class DrawOrder {
public:
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1;
        // In world units.
        Rect clip{Vec2(-1e9f), Vec2(1e9f)};
        bool onCanvas = false;
        bool blocksTouches = true;
    };

    // Valid until the scene changes. Once its buffers have grown it allocates nothing.
    std::span<const Item> Collect();
    // The items of the list above that may take a touch at this world point: their graphic wants touches, no
    // fade lets touches through them and their clip holds the point. A hit test needs only these, in the
    // same order, and they are few.
    std::span<const Item> CollectTouchable(Vec2 worldPoint);

private:
    // A graphic, or a group whose members are listed under its own number.
    struct Entry {
        int layer;
        int order;
        float depth;
        int index;
        // For a group.
        int members;
    };

    void Begin();
    // With `kTouchable`, only the items that may take a touch at `touchPoint`.
    template <bool kTouchable>
    void Visit(const Object& object, const Item& above, int group);
    template <bool kTouchable>
    void VisitMembers(const Object& object, const Item& inherited, int group);
    void ReadAhead(const Object& object);
    int Add(const Object& object, const Item& item, int group, SortingLayer layer, int order, bool isGroup);
    void Emit(int group);

    // The entries of each group in tree order; the first is for the scenes themselves. Kept between frames, so
    // that their buffers have grown already.
    std::vector<std::vector<Entry>> groups;
    int groupsUsed = 0;
    std::vector<bool> sortByHeight;
    std::vector<Item> unsorted;
    std::vector<Item> sorted;
    // Of the last CollectTouchable.
    Vec2 touchPoint{0};
    // Keeps the reads ahead, whose values nothing needs.
    unsigned readAhead = 0;
};

}  // namespace engine
