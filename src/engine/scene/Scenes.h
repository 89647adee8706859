#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// A scene change under way.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

// The scenes listed in the engine's settings; a scene's place in that list is its build index.
// Every load takes effect at the start of a later frame.
namespace Scenes {

// Replaces every loaded scene. Objects kept across scenes survive.
void Load(std::string_view name);
// Opens the scene a few frames later, so that the loading screen is seen, less the time that it was seen before.
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, double seenBefore = 0);
void LoadAdditive(std::string_view name);
// Builds the scene in a coming frame, hidden, so that a load of it later only opens it; for a scene that is sure to
// follow, built while the one before it is still shown. Let go if another scene replaces the loaded ones first.
void Prepare(std::string_view name);

// The prepared or requested scene has been built, hidden, and waits to be opened.
bool IsBuiltAhead(std::string_view name);
// Also true while an additive load of it is pending.
bool IsLoaded(std::string_view name);
const std::string& ActiveName();
int ActiveIndex();
const std::string& NameAt(int buildIndex);

// Raised with the scene's name after its objects were created and enabled, additive loads included.
Event<std::string>& Loaded();

}  // namespace Scenes

}  // namespace engine
