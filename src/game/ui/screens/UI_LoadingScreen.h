#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// Covers the window while a scene loads. It lives in the application scene.
class UI_LoadingScreen : public Component {
public:
    void Open();
    void SetProgress(float progress);
    // Harmless while the screen is not open.
    void Close();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, animator);
        FIELDS(d, closeHideAfter, onProgress);
    }

private:
    Task DelayedHide();

    Ref<Animator> animator;
    float closeHideAfter = 1;
    Ref<SetTextCore> onProgress;
};

}  // namespace game
