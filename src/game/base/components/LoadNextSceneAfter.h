#pragma once

#include "game/Prelude.h"

namespace game {

// Moves on from the launch scene after a delay, in which it has the next scene built, and then, in frames of the
// delay that are left, the templates that the next scene's start builds (the island a new player plays first), so
// that its first frames only hand them over.
class LoadNextSceneAfter : public Component {
public:
    // Starts the delay, unless it is running already.
    void GoNow();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, delay, useName, sceneIndex, sceneName, buildAhead);
        OPERATIONS(d, GoNow);
    }

private:
    void OnStart() override { GoNow(); }
    Task LoadAfterDelay();

    float delay = 3;
    bool useName = true;
    int sceneIndex = 1;
    std::string sceneName = "MainGame";
    std::vector<TemplatePath> buildAhead;
    TaskHandle pending;
};

}  // namespace game
