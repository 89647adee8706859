#include "game/base/components/LoadNextSceneAfter.h"

namespace game {

REGISTER(LoadNextSceneAfter);

void LoadNextSceneAfter::GoNow() {
    if (!pending) pending = StartTask(LoadAfterDelay());
}

Task LoadNextSceneAfter::LoadAfterDelay() {
    const std::string next = useName ? sceneName : Scenes::NameAt(sceneIndex);
    // The next scene is built while this one shows, and the delay runs on the frames' own time, long ones in full,
    // so that a slow device shows this scene no longer than a quick one. The splash that the player saw before the
    // game started (a web page's, which looks as this one does) counts towards it.
    Scenes::Prepare(next);
    if (const double left = delay - Time::SplashSeenBefore(); left > 0) co_await WallSeconds{left};
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(next);
    while (!load->isDone) co_await NextFrame{};
}

}  // namespace game
