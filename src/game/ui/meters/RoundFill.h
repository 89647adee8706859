#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Moves an image's fill to a new amount in 1 / `fillSpeed` seconds.
class RoundFill : public GameBehaviour {
public:
    void SetProgress(float progress, bool shouldAnimate);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, fillImage);
        FIELDS(d, fillSpeed, currentProgress);
        OPERATIONS(d, SetProgress);
    }

private:
    void OnUpdate() override;

    float fillSpeed = 1;
    Ref<Image> fillImage;
    float currentProgress = 0;
    double startTime = 0;
    float startFill = 0;
    float endFill = 0;
    bool isAnimating = false;
};

}  // namespace game
