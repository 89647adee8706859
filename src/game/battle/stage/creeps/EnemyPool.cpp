#include "game/battle/stage/creeps/EnemyPool.h"

namespace game {

REGISTER(EnemyPool);

void EnemyPool::OnInitialize() {
    PrefabPool::OnInitialize();
    ReleaseSpawnNodeInBuild();
}

// Creeps leave the list only from their own task, so it holds still through both loops.
void EnemyPool::HandleUpdate() {
    for (std::size_t i = active.size(); i-- > 0;)
        if (active[i] && active[i]->Step()) return;
}

void EnemyPool::KillAll() {
    for (std::size_t i = active.size(); i-- > 0;)
        if (active[i]) active[i]->Die(EnemyDeathReason::Other);
}

}  // namespace game
