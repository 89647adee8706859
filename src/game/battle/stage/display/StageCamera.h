#pragma once

#include "game/Prelude.h"
#include "game/core/GameBehaviour.h"

namespace game {

class IphoneXCameraFix;

// The battle's camera: its background colour, and the sizes that a stage may ask for on tall screens.
class StageCamera : public GameBehaviour {
public:
    // For the screen fixes whose last measured height over width is near `AR`.
    void OverrideOrthographicSize(float newSize, float AR);

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, screenFixes);
    }

protected:
    void OnInitialize() override;

private:
    std::vector<Ref<IphoneXCameraFix>> screenFixes;
};

}  // namespace game
