#include "engine/render/DrawOrder.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kNoGroup = -1;

}  // namespace

std::span<const DrawOrder::Item> DrawOrder::Collect() {
    entries.clear();
    unsorted.clear();
    sorted.clear();
    const World& world = Engine::Current().GetWorld();
    Visit(world.SceneRoot(), {}, kNoGroup);
    Visit(world.KeptRoot(), {}, kNoGroup);

    const auto key = [](const Entry& e) { return std::tie(e.parent, e.layer, e.order, e.depth, e.index); };
    const auto before = [&](const Entry& a, const Entry& b) { return key(a) < key(b); };
    if (!std::ranges::is_sorted(entries, before)) std::ranges::sort(entries, before);
    Emit(kNoGroup);
    return sorted;
}

void DrawOrder::Visit(const Object& object, Item inherited, int group) {
    if (object.fade && object.fade->IsEnabled()) {
        inherited.alpha *= object.fade->alpha;
        inherited.blocksTouches &= object.fade->blocksTouches;
    }
    if (object.mask && object.mask->IsEnabled()) inherited.clip = inherited.clip.Intersection(object.WorldRect());
    if (const SortingGroup* own = object.group; own && own->IsEnabled()) {
        inherited.onCanvas = inherited.onCanvas || dynamic_cast<const Canvas*>(own);
        group = Add(object, {}, own->overrideSorting ? kNoGroup : group, own->sortingLayer, own->sortingOrder);
    }
    for (Graphic* graphic : object.graphics) {
        if (!graphic->IsEnabled()) continue;
        Item item = inherited;
        item.graphic = graphic;
        Add(object, item, group, graphic->sortingLayer, graphic->sortingOrder);
    }
    for (const Object* child : object.children)
        if (child->activeInHierarchy) Visit(*child, inherited, group);
}

int DrawOrder::Add(const Object& object, const Item& item, int group, SortingLayer layer, int order) {
    const int index = static_cast<int>(unsorted.size());
    const bool alone = group == kNoGroup;
    const bool byHeight = alone && Engine::Current().Settings().sortingLayers[layer.index].sortByHeight;
    entries.push_back({group, alone ? layer.index : 0, order, byHeight ? -object.Position().y : 0, index});
    unsorted.push_back(item);
    return index;
}

void DrawOrder::Emit(int group) {
    for (auto entry = std::ranges::lower_bound(entries, group, {}, &Entry::parent);
         entry != entries.end() && entry->parent == group; ++entry) {
        if (unsorted[entry->index].graphic)
            sorted.push_back(unsorted[entry->index]);
        else
            Emit(entry->index);
    }
}

}  // namespace engine
