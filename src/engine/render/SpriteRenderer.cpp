#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/render/Painter.h"

namespace engine {

REGISTER(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 extent = size != Vec2(0) ? size : sprite.Size() / Engine::Current().Settings().unitSize;
    const Vec2 pivot = sprite ? sprite.Info()->pivot : Vec2(0.5f);
    return {-extent * pivot, extent * (1.0f - pivot)};
}

void SpriteRenderer::Draw(Painter& painter) {
    if ((!sprite && size == Vec2(0)) || fill <= 0) return;
    if (flipX || flipY)
        painter.SetTransform(GetObject().WorldMatrix() * Affine::From(Vec2(0), 0, {flipX ? -1 : 1, flipY ? -1 : 1}));

    const Vec2 share = fillVertical ? Vec2(1, Clamp01(fill)) : Vec2(Clamp01(fill), 1);
    Rect rect = LocalBounds();
    rect.max = rect.min + rect.Size() * share;
    if (size != Vec2(0) && sprite && sprite.Info()->HasBorder())
        painter.DrawSliced(sprite, rect, color * tint, 1 / Engine::Current().Settings().unitSize);
    else
        painter.DrawSprite(sprite, rect, color * tint, {Vec2(0), share});
}

}  // namespace engine
