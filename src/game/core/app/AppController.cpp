/*
 * Drives the loading screen and forwards session actions to analytics. Callers open the screen and
 * report progress, while the event for a loaded scene closes it. AppControllerLoader requests the
 * controller when it is created, either at once or 0.1 seconds later.
 */
#include "game/core/app/AppController.h"

#include "game/services/analytics/Analytics.h"
#include "game/AppBehaviour.h"
#include "game/GameController.h"
#include "game/IAdController.h"
#include "game/ISaveController.h"
#include "game/LocationFilter.h"
#include "game/UI_LoadingScreen.h"

namespace game {

REGISTER(AppController);
REGISTER(AppControllerLoader);

void AppController::OnEnable() {
    Scenes::Loaded().AddLazyListener(this, &AppController::CloseLoadingScreen);
}

void AppController::OnGameControllerAttached() {
    overlayCanvas->camera = gameController->mainCamera;
}

void AppController::LogSessionAction(SessionAction action, StageScript* stage) {
    // The exchange stores the new action and yields the old one, so repeats are dropped: A, A, B,
    // A after some other action is logged as A, B, A. A new stage with the same action logs
    // nothing.
    if (std::exchange(previousAction, action) != action) Analytics::LogSessionAction(action, stage);
}

void AppController::ShowLoadingScreen() {
    loadingScreen->Open();
}

void AppController::LoadingProgress(float progress) {
    loadingScreen->SetProgress(progress);
}

void AppController::CloseLoadingScreen() {
    loadingScreen->Close();
}

void AppControllerLoader::OnCreate() {
    if (delayed)
        CallAfter(0.1f, [] { BaseAppController::LoadAppController(); });
    else
        BaseAppController::LoadAppController();
}

}  // namespace game
