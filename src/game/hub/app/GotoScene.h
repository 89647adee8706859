#pragma once

#include "game/Prelude.h"

namespace game {

// Changes the scene, one change at a time. The waiting runs on the application controller, because this
// component goes with the scene it leaves.
class GotoScene : public Component {
public:
    bool IsLoading() const { return static_cast<bool>(isLoading); }
    void GotoAsync(std::string scene, Action<float> onProgress = nullptr);
    void GotoDirect(const std::string& scene) { Scenes::Load(scene); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, GotoDirect);
    }

private:
    TaskHandle isLoading;
};

}  // namespace game
