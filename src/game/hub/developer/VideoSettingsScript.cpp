/*
 * Prepares the battle for a recording as the scene initialises: developer aids are hidden, then
 * the chosen wave is written into the first stage's saved state, the camera is framed and listed
 * objects are hidden. The stage and camera steps run only if their override is set. Saving comes
 * last, so that it includes the new stage state.
 */
#include "game/hub/developer/VideoSettingsScript.h"

#include "engine/scene/World.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageState.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/developer/DebugKillScript.h"
#include "game/hub/developer/DebugMenu.h"
#include "game/hub/developer/DeveloperOnly.h"

namespace game {

REGISTER(VideoSettingsScript);

void VideoSettingsScript::OnCreate() {
    BaseGameController::gameController->AddRestartListener(*this);
}

void VideoSettingsScript::OnInitialize() {
    HideDebug();
    if (overrideStage) SetupRound();
    if (overrideCamera) SetupCamera();
    DisableObjects();
    if (skipTutorials) controllers->run.onTutorialsSkipped.Invoke();
    controllers->save->Save();
}

void VideoSettingsScript::HideDebug() {
    const Object& scene = Engine::Current().GetWorld().SceneRoot();
    for (const auto& aid : scene.GetComponentsInChildren<DebugKillScript>()) aid->Hide();
    for (const auto& menu : scene.GetComponentsInChildren<DebugMenu>()) menu->Hide();
    for (const auto& tools : scene.GetComponentsInChildren<DeveloperOnly>()) tools->Hide();
}

void VideoSettingsScript::SetupRound() {
    round = std::max(round, 1);
    // The wave is held between 1 and the number of waves in the chosen invasion, which the
    // settings count from 0.
    wave = std::min(std::max(wave, 1), controllers->gameSettings->GetInvasionWaveCount(round - 1, true));
    int earlierWaves = 0;
    // With 10 waves in each invasion, round 3 and wave 4 give 20 earlier waves, and are stored as
    // invasion 2 and wave 3.
    for (int invasion = 0; invasion < round - 1; ++invasion)
        earlierWaves += controllers->gameSettings->GetInvasionWaveCount(invasion, true);

    const std::optional<StageState> stored = controllers->save->GetObject<StageState>(StageController::kFirstStageID);
    // Starting from the stored state keeps the fields that are not set below.
    StageState state = stored.value_or(StageState{});
    state.invasion = round - 1;
    state.wave = wave - 1;
    state.waveTotal = stored ? earlierWaves - 1 : earlierWaves;
    state.money = stored ? money - 1 : money;
    controllers->save->SetObject(StageController::kFirstStageID, state);
}

void VideoSettingsScript::SetupCamera() {
    // Position and size have their own switches, so one can be changed while the other stays as
    // the scene has it.
    if (overrideCameraPosition) camera->GetObject().SetPosition(cameraPosition);
    if (overrideCameraOrthographicSize) camera->orthographicSize = orthographicSize;
}

void VideoSettingsScript::DisableObjects() {
    // This also runs on every late update, so an object that other code shows again is hidden
    // again. Empty places in the list are skipped.
    for (const Ref<Object>& object : disabledObjectsList)
        if (object) object->Hide();
}

}  // namespace game
