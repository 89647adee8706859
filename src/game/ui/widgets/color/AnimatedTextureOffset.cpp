#include "game/ui/widgets/color/AnimatedTextureOffset.h"

namespace game {

REGISTER(AnimatedTextureOffset);

void AnimatedTextureOffset::OnUpdate() {
    constexpr float kWrap = 10;
    value += speed * Time::Delta();
    value = {std::fmod(value.x, kWrap), std::fmod(value.y, kWrap)};
    onOffset.Invoke(value);
}

}  // namespace game
