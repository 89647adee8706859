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

    // Less than this much of a colour left after its fades draws nothing.
    static constexpr float kInvisible = 0.004f;

    // Valid until the scene changes. Once its buffers have grown it allocates nothing.
    std::span<const Item> Collect();
    // The items of the list above that show something in `view` (in world units): some of their colour is left
    // after their fades, and their clip holds part of the view. Drawing needs only these, in the same order, and it
    // passes by whole trees that a fade has taken to nothing or a mask has cut out of the view.
    std::span<const Item> CollectShown(const Rect& view);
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

    // Which of the items a walk lists: all, only those that show in `view`, or only those that may take a touch at
    // `touchPoint`.
    enum class Walk { kWhole, kShown, kTouchable };

    void Begin();
    template <Walk kWalk>
    void Visit(const Object& object, const Item& above, int group);
    template <Walk kWalk>
    void VisitMembers(const Object& object, const Item& inherited, int group);
    bool ShowsInView(const Rect& clip) const;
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
    // Of the last CollectTouchable, and of the last CollectShown.
    Vec2 touchPoint{0};
    Rect view;
    // Keeps the reads ahead, whose values nothing needs.
    unsigned readAhead = 0;
};

}  // namespace engine
