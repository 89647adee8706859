#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// The warning glow around the screen during a boss wave. Its hide animation has to end with AnimationEvent_Hide.
class UI_BossFX : public GameBehaviour {
public:
    void OnBossStage();
    void OnBossDefeated() { TriggerHide(); }
    void OnPlayerLost() { TriggerHide(); }
    void TriggerHide();
    void ResetHideTrigger();
    void AnimationEvent_Hide();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, animator);
        OPERATIONS(d, AnimationEvent_Hide);
    }

protected:
    void OnInitialize() override { AnimationEvent_Hide(); }

private:
    Ref<Animator> animator;
};

}  // namespace game
