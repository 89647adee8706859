#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/scene/World.h"

namespace engine::Scenes {
namespace {

// So that a loading screen gets to be seen, a scene loaded in the background opens after this many frames, or
// after this long where frames are slow, and is built in the first of them unless it was prepared.
constexpr int kAsyncFrames = 12;
constexpr double kAsyncSeconds = 0.25;

World& TheWorld() {
    return Engine::Current().GetWorld();
}

}  // namespace

void Load(std::string_view name) {
    TheWorld().RequestScene(name, false, 0);
}
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, double seenBefore) {
    // A loading screen that was seen for the whole wait before is not held longer: the scene opens in the next frame,
    // or, when it is not built yet, in the one after, so that its build and its opening are not one long frame.
    if (seenBefore >= kAsyncSeconds) return TheWorld().RequestScene(name, false, TheWorld().IsBuiltAhead(name) ? 0 : 1);
    return TheWorld().RequestScene(name, false, kAsyncFrames, kAsyncSeconds - std::max(0.0, seenBefore));
}
void LoadAdditive(std::string_view name) {
    TheWorld().RequestScene(name, true, 0);
}
void Prepare(std::string_view name) {
    TheWorld().PrepareScene(name);
}
bool IsBuiltAhead(std::string_view name) {
    return TheWorld().IsBuiltAhead(name);
}
bool IsLoaded(std::string_view name) {
    return TheWorld().IsLoaded(name);
}
const std::string& ActiveName() {
    return TheWorld().ActiveScene();
}

int ActiveIndex() {
    const auto& scenes = Engine::Current().Settings().scenes;
    const auto found = algo::Find(scenes, ActiveName());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

const std::string& NameAt(int buildIndex) {
    return Engine::Current().Settings().scenes.at(buildIndex);
}
Event<std::string>& Loaded() {
    return TheWorld().onSceneLoaded;
}

}  // namespace engine::Scenes
