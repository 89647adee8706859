/*
 * Counts down the life of a stain and raises onDisappear once for each Splash.
 */
#include "game/battle/stage/creeps/SplashScript.h"

#include "game/battle/stage/creeps/EnemySplashManager.h"

namespace game {

REGISTER(SplashScript);

void SplashScript::Splash(float time, Color color, float size) {
    spriteRenderer->color = color;
    // A reused splash still has this set from its last life, and without the reset it would not
    // disappear again.
    isDisappearing = false;
    timeCurrent = time;
    GetObject().SetLocalRotation(Engine::Current().GetCosmeticRandom().Range(-360.0f, 360.0f));
    GetObject().SetLocalScale(size);
    onSplash.Invoke();
}

void SplashScript::OnUpdate() {
    timeCurrent -= Time::Delta();
    // The exchange keeps later frames from raising the event again.
    if (timeCurrent <= 0 && !std::exchange(isDisappearing, true)) onDisappear.Invoke();
}

void SplashScript::Despawn() {
    controller->Deactivate(*this, true);
}

}  // namespace game
