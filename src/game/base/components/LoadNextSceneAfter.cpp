#include "game/base/components/LoadNextSceneAfter.h"

namespace game {

REGISTER(LoadNextSceneAfter);

void LoadNextSceneAfter::GoNow() {
    if (!pending) pending = StartTask(LoadAfterDelay());
}

Task LoadNextSceneAfter::LoadAfterDelay() {
    if (delay > 0) co_await Seconds{delay};
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(useName ? sceneName : Scenes::NameAt(sceneIndex));
    while (!load->isDone) co_await NextFrame{};
}

}  // namespace game
