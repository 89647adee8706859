#include "engine/render/Graphic.h"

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

void Graphic::OnCreate() {
    GetObject().graphics.push_back(this);
    listedGraphic = true;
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
