#include "game/base/components/LoadNextSceneAfter.h"

namespace game {

REGISTER(LoadNextSceneAfter);

void LoadNextSceneAfter::GoNow() {
    if (!pending) pending = StartTask(LoadAfterDelay());
}

Task LoadNextSceneAfter::LoadAfterDelay() {
    const std::string next = useName ? sceneName : Scenes::NameAt(sceneIndex);
    // The next scene is built while this one shows, and the delay runs on the frames' own time, long ones in full,
    // so that a slow device shows this scene no longer than a quick one.
    Scenes::Prepare(next);
    if (delay > 0) co_await WallSeconds{delay};
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(next);
    while (!load->isDone) co_await NextFrame{};
}

}  // namespace game
