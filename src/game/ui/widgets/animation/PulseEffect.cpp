#include "game/ui/widgets/animation/PulseEffect.h"

namespace game {

REGISTER(PulseEffect);

void PulseEffect::Pulse() {
    if (!pulsing) pulsing = StartTask(Run());
}

Task PulseEffect::Run() {
    do {
        for (float timer = 0; timer < 1;) {
            timer += Time::Delta() * animationSpeed;
            GetObject().SetLocalScale(pulseCurve.Evaluate(timer) * animationScale + 1);
            co_await NextFrame{};
        }
    } while (loop);
}

}  // namespace game
