/*
 * Prepares both splash pools and can pick between them by chance.
 */
#include "game/battle/stage/creeps/EnemySplashManager.h"

namespace game {

REGISTER(EnemySplashManager);

void EnemySplashManager::OnInitialize() {
    smallSplashes->Initialize(*this);
    bigSplashes->Initialize(*this);
}

SplashScript& EnemySplashManager::GetRandomSplash() {
    // Values above 0.5 take the small shape, and 0.5 itself takes the big one.
    return (Engine::Current().GetCosmeticRandom().Value() > 0.5f ? smallSplashes : bigSplashes)->Spawn();
}

}  // namespace game
