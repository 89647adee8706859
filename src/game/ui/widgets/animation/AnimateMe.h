#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/animation/LateHider.h"

namespace game {

// Plays an animator's clips from the start, and hides its object when it is switched off.
class AnimateMe : public LateHider {
public:
    void RestartAnimation();
    void Play(const std::string& animName) { animation->Play(animName); }

    static constexpr void Describe(auto& d) {
        LateHider::Describe(d);
        REQUIRED_FIELDS(d, animation);
        FIELDS(d, hideOnDisable);
        OPERATIONS(d, RestartAnimation, Play);
    }

protected:
    void OnDisable() override;

private:
    bool hideOnDisable = true;
    Ref<Animator> animation;
};

}  // namespace game
