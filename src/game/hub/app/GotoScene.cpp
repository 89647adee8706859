/*
 * Loads a scene in the background and reports its progress once a frame; a request made during a
 * load is dropped.
 */
#include "game/hub/app/GotoScene.h"

#include "game/hub/app/AppController.h"

namespace game {

REGISTER(GotoScene);

namespace {

// Taken by value, because the task runs on after the caller's arguments are gone.
Task ChangeScene(std::string scene, Action<float> onProgress) {
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(scene);
    while (!load->isDone) {
        onProgress(load->progress);
        co_await NextFrame{};
    }
}

}  // namespace

void GotoScene::GotoAsync(std::string scene, Action<float> onProgress) {
    if (IsLoading()) return;
    isLoading = AppController::Instance()->StartTask(ChangeScene(std::move(scene), std::move(onProgress)));
}

}  // namespace game
