#include "engine/render/DrawOrder.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <typeinfo>

namespace engine {
namespace {

constexpr int kNoGroup = 0;
// Enough reads at once to keep the memory busy, on the stack of each level of the walk.
constexpr std::size_t kReadAhead = 16;

}  // namespace

std::span<const DrawOrder::Item> DrawOrder::Collect() {
    Begin();
    const World& world = Engine::Current().GetWorld();
    Visit<Walk::kWhole>(world.SceneRoot(), {}, kNoGroup);
    Visit<Walk::kWhole>(world.KeptRoot(), {}, kNoGroup);
    Emit(kNoGroup);
    return sorted;
}

// Leaving items out keeps the order of the rest: an item's key ends with its place in the tree.
std::span<const DrawOrder::Item> DrawOrder::CollectShown(const Rect& shownView) {
    Begin();
    view = shownView;
    const World& world = Engine::Current().GetWorld();
    if (ShowsInView(Item().clip)) {
        Visit<Walk::kShown>(world.SceneRoot(), {}, kNoGroup);
        Visit<Walk::kShown>(world.KeptRoot(), {}, kNoGroup);
    }
    Emit(kNoGroup);
    return sorted;
}

std::span<const DrawOrder::Item> DrawOrder::CollectTouchable(Vec2 worldPoint) {
    Begin();
    touchPoint = worldPoint;
    const World& world = Engine::Current().GetWorld();
    if (Item().clip.Contains(worldPoint)) {
        Visit<Walk::kTouchable>(world.SceneRoot(), {}, kNoGroup);
        Visit<Walk::kTouchable>(world.KeptRoot(), {}, kNoGroup);
    }
    Emit(kNoGroup);
    return sorted;
}

// As the renderer tells whether a clip leaves anything of the view to draw.
bool DrawOrder::ShowsInView(const Rect& clip) const {
    const Rect shown = clip.Intersection(view);
    return shown.Size().x > 0 && shown.Size().y > 0;
}

void DrawOrder::Begin() {
    for (int group = 0; group < groupsUsed; ++group) groups[group].clear();
    groupsUsed = 1;
    if (groups.empty()) groups.emplace_back();
    unsorted.clear();
    sorted.clear();
    sortByHeight.clear();
    for (const auto& layer : Engine::Current().Settings().sortingLayers) sortByHeight.push_back(layer.sortByHeight);
}

// Most objects change nothing of what their ancestors hand down, and pass it on as it came.
template <DrawOrder::Walk kWalk>
void DrawOrder::Visit(const Object& object, const Item& above, int group) {
    const CanvasGroup* fade = object.fade && object.fade->IsEnabled() ? object.fade : nullptr;
    const bool masks = object.mask && object.mask->IsEnabled();
    const SortingGroup* own = object.group && object.group->IsEnabled() ? object.group : nullptr;
    if (!fade && !masks && !own) return VisitMembers<kWalk>(object, above, group);

    Item inherited = above;
    if (fade) {
        inherited.alpha *= fade->alpha;
        inherited.blocksTouches &= fade->blocksTouches;
    }
    if (masks) inherited.clip = inherited.clip.Intersection(object.WorldRect());
    // A fade that lets touches through, or a clip that leaves the point out, does so for the whole tree below,
    // so a hit test need not look further: a group with no member left in it adds nothing to the order.
    if (kWalk == Walk::kTouchable && !(inherited.blocksTouches && inherited.clip.Contains(touchPoint))) return;
    // Likewise a fade to nothing leaves nothing of any colour below it, and a clip that leaves the view out cuts
    // everything below it out too.
    if (kWalk == Walk::kShown && (inherited.alpha == 0 || !ShowsInView(inherited.clip))) return;
    if (own) {
        // Nothing derives from a canvas, so its own type says it.
        inherited.onCanvas = inherited.onCanvas || typeid(*own) == typeid(Canvas);
        group = Add(object, {}, own->overrideSorting ? kNoGroup : group, own->sortingLayer, own->sortingOrder, true);
    }
    VisitMembers<kWalk>(object, inherited, group);
}

template <DrawOrder::Walk kWalk>
void DrawOrder::VisitMembers(const Object& object, const Item& inherited, int group) {
    // What the children draw, which is what the tally of the tree leaves beside the object's own.
    int below = object.drawnGraphics;
    for (Graphic* graphic : object.graphics) {
        if (!graphic->IsEnabled()) continue;
        --below;
        if (kWalk == Walk::kTouchable && !graphic->catchesTouches) continue;
        if (kWalk == Walk::kShown && inherited.alpha * graphic->color.a < kInvisible) continue;
        Item item = inherited;
        item.graphic = graphic;
        Add(object, item, group, graphic->sortingLayer, graphic->sortingOrder, false);
    }
    // A tree with nothing drawn in it adds nothing, not even a group, which would be empty; nor do the children
    // after the last that draws, which are often the unused members of a pool.
    const std::span<Object* const> children = object.children;
    std::array<Object*, kReadAhead> drawing;
    for (std::size_t next = 0; below > 0 && next < children.size();) {
        // A frame finds the scene out of the caches, and the walk waits on memory far more than it computes. So a
        // run of children is looked at before any is visited: the reads of one child do not wait on another's, and
        // the visits then find what they read first at hand.
        std::size_t count = 0;
        for (; count < drawing.size() && below > 0 && next < children.size(); ++next) {
            Object* const child = children[next];
            if (!child->activeInHierarchy || child->drawnGraphics <= 0) continue;
            below -= child->drawnGraphics;
            ReadAhead(*child);
            drawing[count++] = child;
        }
        for (std::size_t i = 0; i < count; ++i) Visit<kWalk>(*drawing[i], inherited, group);
    }
}

// What a visit reads, beyond the object itself: its graphics, where it stands, and its first child.
void DrawOrder::ReadAhead(const Object& object) {
    for (const Graphic* graphic : object.graphics) readAhead += graphic->IsEnabled() + graphic->sortingOrder;
    readAhead += object.worldIsStale;
    if (!object.children.empty()) readAhead += object.children.front()->activeInHierarchy;
}

// Gives the number of the group it makes, if it makes one.
int DrawOrder::Add(const Object& object, const Item& item, int group, SortingLayer layer, int order, bool isGroup) {
    const int index = static_cast<int>(unsorted.size());
    const bool alone = group == kNoGroup;
    const bool byHeight = alone && sortByHeight[layer.index];
    const int members = isGroup ? groupsUsed++ : 0;
    if (isGroup && std::ssize(groups) < groupsUsed) groups.emplace_back();
    groups[group].push_back({alone ? layer.index : 0, order, byHeight ? -object.Position().y : 0, index, members});
    unsorted.push_back(item);
    return members;
}

void DrawOrder::Emit(int group) {
    const auto key = [](const Entry& e) { return std::tie(e.layer, e.order, e.depth, e.index); };
    const auto before = [&](const Entry& a, const Entry& b) { return key(a) < key(b); };
    std::vector<Entry>& members = groups[group];
    if (!algo::IsSorted(members, before)) algo::Sort(members, before);
    for (const Entry& entry : members) {
        if (unsorted[entry.index].graphic)
            sorted.push_back(unsorted[entry.index]);
        else
            Emit(entry.members);
    }
}

}  // namespace engine
