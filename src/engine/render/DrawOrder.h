#pragma once

#include "engine/render/Graphic.h"

namespace engine {

// The shown graphics of every scene, back to front, with what their ancestors do to them. Drawing
// and hit tests go by the same list.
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

private:
    // A graphic, or a group that the entries naming it as their parent belong to.
    struct Entry {
        int parent;
        int layer;
        int order;
        float depth;
        int index;
    };

    void Visit(const Object& object, Item inherited, int group);
    int Add(const Object& object, const Item& item, int group, SortingLayer layer, int order);
    void Emit(int group);

    std::vector<Entry> entries;
    std::vector<Item> unsorted;
    std::vector<Item> sorted;
};

}  // namespace engine
