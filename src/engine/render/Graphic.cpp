#include "engine/render/Graphic.h"

#include <utility>

namespace engine {

REGISTER(Graphic);
REGISTER(SortingGroup);
REGISTER(CanvasGroup);
REGISTER(Mask);

bool Graphic::CatchesPointer(Vec2 worldPoint) const {
    const Object& owner = GetObject();
    return catchesTouches && owner.WorldRect().Contains(worldPoint) &&
           owner.LocalRect().Contains(owner.ToLocal(worldPoint));
}

// A destroy handler can move a child out of a dying tree, which is then created again where it lands: it is
// listed once all the same.
void Graphic::OnCreate() {
    if (!std::exchange(listedGraphic, true)) GetObject().graphics.push_back(this);
}
void SortingGroup::OnCreate() {
    GetObject().group = this;
}
void CanvasGroup::OnCreate() {
    GetObject().fade = this;
}
void Mask::OnCreate() {
    GetObject().mask = this;
}

}  // namespace engine
