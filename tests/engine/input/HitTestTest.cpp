#include "engine/input/PointerModule.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

class HitTestTest : public GameTest {};

// The topmost graphic at the point that catches it, found in the whole drawing list.
Ref<Object> TopOfWholeList(std::span<const DrawOrder::Item> items, Vec2 screenPoint) {
    const Vec2 point = ScreenToWorld(screenPoint);
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->blocksTouches && item->clip.Contains(point) && item->graphic->CatchesPointer(point))
            return &item->graphic->GetObject();
    return nullptr;
}

// The items of the whole drawing list that may take a touch at the point, in drawing order.
std::vector<DrawOrder::Item> TouchableOfWholeList(std::span<const DrawOrder::Item> items, Vec2 screenPoint) {
    const Vec2 point = ScreenToWorld(screenPoint);
    std::vector<DrawOrder::Item> touchable;
    for (const DrawOrder::Item& item : items)
        if (item.blocksTouches && item.graphic->catchesTouches && item.clip.Contains(point)) touchable.push_back(item);
    return touchable;
}

bool SameItem(const DrawOrder::Item& a, const DrawOrder::Item& b) {
    return a.graphic == b.graphic && a.alpha == b.alpha && a.clip == b.clip && a.onCanvas == b.onCanvas &&
           a.blocksTouches == b.blocksTouches;
}

// A hit test goes by the few graphics that want touches at the point, and finds what the whole drawing list
// finds there: across the launch, the lessons, the screens and the battles of the first minutes. On every
// frame two rows of the grid of points are tried, the next two on the next frame.
TEST_F(HitTestTest, FindsWhatTheWholeDrawingListFindsOnEveryScreen) {
    constexpr int kColumns = 7;
    constexpr int kRows = 12;
    Launch();
    int frames = 0;
    int differences = 0;
    int listDifferences = 0;
    std::set<const Object*> hit;
    simulation.onFrame = [&] {
        ++frames;
        const auto whole = AppLocal<DrawOrder>().Collect();
        const std::vector<DrawOrder::Item> items(whole.begin(), whole.end());
        for (const int row : {frames % kRows, (frames + kRows / 2) % kRows})
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 point = Screen::Size() * Vec2((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
                const auto touchable = AppLocal<DrawOrder>().CollectTouchable(ScreenToWorld(point));
                listDifferences += !algo::Equal(touchable, TouchableOfWholeList(items, point), SameItem);
                const Ref<Object> found = PointerModule::HitTest(point);
                differences += found != TopOfWholeList(items, point);
                if (found) hit.insert(found.Get());
            }
    };
    Play("autoplay 200");
    simulation.onFrame = nullptr;
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(listDifferences, 0);
    EXPECT_GT(hit.size(), 40u);
}

class HitTestOrderTest : public EngineTest {};

// The graphic drawn last takes the touch, whatever its place in the tree, unless it lets touches through, a
// fade above it does, or its clip leaves the point out.
TEST_F(HitTestOrderTest, TheTopmostGraphicThatWantsTheTouchTakesIt) {
    const Ref<Object> canvas = Build(R"(
Canvas: {}
children:
  Back: {anchor: fill, Image: {catchesTouches: true, sortingOrder: 5}}
  Front: {anchor: fill, Image: {catchesTouches: true}}
  Clipped:
    anchor: top-left
    size: [10, 10]
    Mask: {}
    children: {Inside: {size: [3000, 4000], Image: {catchesTouches: true, sortingOrder: 9}}}
  Faded: {anchor: fill, CanvasGroup: {blocksTouches: false}, children: {Pane: {anchor: fill, Image: {catchesTouches: true, sortingOrder: 9}}}}
  Picture: {anchor: fill, Image: {sortingOrder: 9}})");
    Frame();
    const Vec2 middle = Screen::Size() * 0.5f;
    EXPECT_EQ(PointerModule::HitTest(middle), canvas->Find("Back"));
    canvas->Find("Back")->GetComponent<Image>()->sortingOrder = -1;
    EXPECT_EQ(PointerModule::HitTest(middle), canvas->Find("Front"));
    canvas->Find("Faded")->GetComponent<CanvasGroup>()->blocksTouches = true;
    EXPECT_EQ(PointerModule::HitTest(middle), canvas->Find("Pane"));
}

}  // namespace
