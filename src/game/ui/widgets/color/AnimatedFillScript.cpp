#include "game/ui/widgets/color/AnimatedFillScript.h"

namespace game {

REGISTER(AnimatedFillScript);

void AnimatedFillScript::OnCreate() {
    animationOffset = Engine::Current().GetCosmeticRandom().Value();
    Setup();
}

void AnimatedFillScript::Setup() {
    if (level) level->sprite = mask ? mask : fill;
    if (level) level->SetEnabled(static_cast<bool>(level->sprite));
    UpdateHealth(life);
}

void AnimatedFillScript::Set(Sprite main, Sprite newMask) {
    sprite->sprite = main;
    mask = newMask;
    SetActive(static_cast<bool>(main));
    if (!main) return;
    if (size != Vec2(0)) sprite->size = size;
    Setup();
}

void AnimatedFillScript::UpdateHealth(float percentage) {
    life = Clamp01(percentage);
    SpriteRenderer& cut = level ? *level : *sprite;
    float sway = 0;
    if (cut.fillVertical) {
        const auto turn = static_cast<float>(std::fmod(Time::Now() * xSpeed + animationOffset, 1));
        // Nothing sways at the ends, so full and empty look it.
        sway = xSize * std::sin(glm::radians(360 * turn)) * std::min(life, 1 - life);
    }
    cut.fill = Clamp01(ySize.Lerp(life) + sway);
}

}  // namespace game
