/*
 * Keeps a single application object alive across scenes and brings up its stores, then its
 * services. LoadAppController adds the scene that holds the object; OnCreate claims the static
 * instance and runs HandleReload, which can also be called again later. Saving and deleting are
 * passed on to the two stores.
 */
#include "game/hub/app/BaseAppController.h"

#include "game/base/AppBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/economy/offers/Purchaser.h"
#include "game/hub/GameController.h"
#include "game/hub/app/AppController.h"
#include "game/services/device/InternetCheckScript.h"
#include "game/ui/AudioController.h"

namespace game {

void BaseAppController::LoadAppController() {
    constexpr std::string_view kScene = "AppController";
    if (!HasInstance() && !Scenes::IsLoaded(kScene)) Scenes::LoadAdditive(kScene);
}

void BaseAppController::OnCreate() {
    // A second copy removes itself before it touches the instance or the stores.
    if (HasInstance()) return GetObject().DestroyImmediate();
    GetObject().KeepAcrossScenes();
    instance = dynamic_cast<AppController*>(this);
    // The instance must be set by now, because HandleReload hands it to every service.
    HandleReload();
    initialized = true;
}

void BaseAppController::AttachGameController(GameController& hub) {
    gameController = &hub;
    // The hub is stored first, since the hook reads gameController.
    OnGameControllerAttached();
}

void BaseAppController::HandleReload() {
    InitializeStorage();
    for (const Ref<AppBehaviour>& service : appBehaviours) service->Initialize(*instance);
}

void BaseAppController::InitializeStorage() {
    preferences->Initialize();
    // When both references name one store, it must not be loaded twice.
    if (saveGame != preferences) saveGame->Initialize();
}

void BaseAppController::Register(AudioController& service) {
    audioController = &service;
}

void BaseAppController::Register(InternetCheckScript& service) {
    internetCheck = &service;
}

void BaseAppController::Register(Purchaser& service) {
    purchaser = &service;
}

void BaseAppController::Save() {
    // The flush waits for the end of the frame, so it carries the text that the save store sets after it.
    if (saveGame != preferences) preferences->Save();
    saveGame->Save();
}

void BaseAppController::DeleteFullReset() {
    DeleteSaveGame();
    DeletePreferences();
}

void BaseAppController::DeleteSaveGame() {
    saveGame->DeleteAll();
}

void BaseAppController::DeletePreferences() {
    preferences->DeleteAll();
}

void BaseAppController::SetCurrentScene() {
    // Starting from -1, visits to scenes 0 and then 2 leave previousScene at 0. A second call
    // within scene 2 would make it 2.
    previousScene = std::exchange(currentScene, Scenes::ActiveIndex());
}

}  // namespace game
