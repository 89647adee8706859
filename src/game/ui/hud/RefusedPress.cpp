#include "game/ui/hud/RefusedPress.h"

#include <numbers>
#include "engine/scene/World.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(RefusedPress);

void RefusedPress::Refuse() {
    const bool hub = static_cast<bool>(controllers);
    std::optional<int> wave;
    if (hub && opensAt == OpensAtWave::Shop) wave = controllers->gameSettings->waveUnlockShop;
    // The map opens once the wave of that number has been reached, counting from nought.
    const Ref<FirstStageScript> first = hub ? controllers->stageActive.As<FirstStageScript>() : nullptr;
    if (first && opensAt == OpensAtWave::WorldMap) wave = first->waveActivateWorldMap + 1;
    // The boosts open once the lessons are done and that many waves are cleared, that is at the wave after them.
    const bool lessonsDone = hub && controllers->tutorial->CompletedFirstSteps();
    if (lessonsDone && opensAt == OpensAtWave::Boosts)
        wave = controllers->gameSettings->adSettings->waveUnlockBoosters + 1;
    const std::string_view said = opensAt == OpensAtWave::Boosts && wave ? termOpensAtWave.key : term.key;
    RefusePress(GetObject(), said, std::nullopt, wave ? fmt::format("{}", *wave) : std::string());
}

}  // namespace game
