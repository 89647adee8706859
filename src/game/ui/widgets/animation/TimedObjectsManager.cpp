#include "game/ui/widgets/animation/TimedObjectsManager.h"

#include "game/ui/widgets/animation/AnimateRandomly.h"

namespace game {

REGISTER(TimedObjectsManager);

void TimedObjectsManager::OnEnable() {
    for (const Ref<AnimateRandomly>& each : animatedObjects) each->Hide();
    lastActive = 0;
}

void TimedObjectsManager::NewTimedObject() {
    if (animatedObjects.empty()) return;
    lastActive = (lastActive + 1) % animatedObjects.size();
    AnimateRandomly& next = *animatedObjects[lastActive];
    next.Hide();
    next.Show();
    next.Init(this, spawnPos->Position(), 0, Vec2(1));
}

}  // namespace game
