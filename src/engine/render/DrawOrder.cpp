#include "engine/render/DrawOrder.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <typeinfo>

namespace engine {
namespace {

constexpr int kNoGroup = 0;

}  // namespace

std::span<const DrawOrder::Item> DrawOrder::Collect() {
    touchPoint.reset();
    return Gather();
}

// Leaving items out keeps the order of the rest: an item's key ends with its place in the tree.
std::span<const DrawOrder::Item> DrawOrder::CollectTouchable(Vec2 worldPoint) {
    touchPoint = worldPoint;
    const std::span<const Item> touchable = Gather();
    touchPoint.reset();
    return touchable;
}

std::span<const DrawOrder::Item> DrawOrder::Gather() {
    for (int group = 0; group < groupsUsed; ++group) groups[group].clear();
    groupsUsed = 1;
    if (groups.empty()) groups.emplace_back();
    unsorted.clear();
    sorted.clear();
    sortByHeight.clear();
    for (const auto& layer : Engine::Current().Settings().sortingLayers) sortByHeight.push_back(layer.sortByHeight);
    const World& world = Engine::Current().GetWorld();
    Visit(world.SceneRoot(), {}, kNoGroup);
    Visit(world.KeptRoot(), {}, kNoGroup);
    Emit(kNoGroup);
    return sorted;
}

void DrawOrder::Visit(const Object& object, Item inherited, int group) {
    if (object.fade && object.fade->IsEnabled()) {
        inherited.alpha *= object.fade->alpha;
        inherited.blocksTouches &= object.fade->blocksTouches;
    }
    if (object.mask && object.mask->IsEnabled()) inherited.clip = inherited.clip.Intersection(object.WorldRect());
    // A fade that lets touches through, or a clip that leaves the point out, does so for the whole tree below,
    // so a hit test need not look further: a group with no member left in it adds nothing to the order.
    if (touchPoint && !(inherited.blocksTouches && inherited.clip.Contains(*touchPoint))) return;
    if (const SortingGroup* own = object.group; own && own->IsEnabled()) {
        // Nothing derives from a canvas, so its own type says it.
        inherited.onCanvas = inherited.onCanvas || typeid(*own) == typeid(Canvas);
        group = Add(object, {}, own->overrideSorting ? kNoGroup : group, own->sortingLayer, own->sortingOrder, true);
    }
    for (Graphic* graphic : object.graphics) {
        if (!graphic->IsEnabled()) continue;
        Item item = inherited;
        item.graphic = graphic;
        if (touchPoint && !graphic->catchesTouches) continue;
        Add(object, item, group, graphic->sortingLayer, graphic->sortingOrder, false);
    }
    for (const Object* child : object.children)
        if (child->activeInHierarchy) Visit(*child, inherited, group);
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
