#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class TopUI;

// Carries the top bar's two rows of markers. Its "Progress" clip slides the next row in, and has to end by
// calling UpdateWaveNumbers.
class TopUIGroupBar : public GameBehaviour {
public:
    void AnimateWaveChange() { animator->SetTrigger("Progress"); }
    void UpdateWaveNumbers();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, topUI, animator);
        OPERATIONS(d, AnimateWaveChange, UpdateWaveNumbers);
    }

private:
    Ref<TopUI> topUI;
    Ref<Animator> animator;
};

}  // namespace game
