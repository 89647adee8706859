/*
 * Takes a star from the pool and readies it before it is shown. Spawn returns null when the pool
 * yields none, so its result needs a test.
 */
#include "game/ui/meters/ExperienceParticleController.h"

namespace game {

REGISTER(ExperienceParticleController);

void ExperienceParticleController::OnInitialize() {
    PrefabPool::OnInitialize();
    ReleaseSpawnNodeInBuild();
}

Ref<ExperienceStarScript> ExperienceParticleController::Spawn(Vec2 position) {
    Ref<ExperienceStarScript> star = Activate();
    if (!star) return nullptr;
    star->SetPosition(position);
    // Set before the star is shown, because ExperienceStarScript::Deactivate dereferences it
    // without a test.
    star->controller = this;
    star->Initialize(*this);
    star->Show();
    return star;
}

}  // namespace game
