#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class IphoneXCameraFix;

// The battle's camera: its background colour, and the sizes that a stage may ask for on tall screens. It looks at
// the stage's socket; a window taller than the design shows more sea, and `tallScreenLowering` of that extra height
// goes above the island, so that the stash keeps close to the bottom bar.
class StageCamera : public GameBehaviour {
public:
    // For the screen fixes whose last measured height over width is near `AR`.
    void OverrideOrthographicSize(float newSize, float AR);
    void LookAt(Vec2 socket);

    HUB_PARTS(mainCamera, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, screenFixes, tallScreenLowering);
    }

protected:
    void OnInitialize() override;

private:
    void OnLateUpdate() override;
    void Place();

    std::vector<Ref<IphoneXCameraFix>> screenFixes;
    // A share, from 0 (the island stays centred) to 1 (the view's bottom stays where the design has it).
    float tallScreenLowering = 0;
    Vec2 socket{0};
    Ref<Camera> camera;
};

}  // namespace game
