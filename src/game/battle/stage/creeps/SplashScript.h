#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"

namespace game {

class EnemySplashController;

// The stain that a dead creep leaves on the ground. Content binds `onDisappear` to a fade that ends in Despawn.
class SplashScript : public GameBehaviour {
public:
    void Splash(float time, Color color, float size);
    void Despawn();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, spriteRenderer, onDisappear);
        FIELDS(d, onSplash);
        OPERATIONS(d, Despawn);
    }

    Ref<EnemySplashController> controller;

private:
    void OnUpdate() override;

    Ref<SpriteRenderer> spriteRenderer;
    Event<> onSplash;
    Event<> onDisappear;
    float timeCurrent = 0;
    bool isDisappearing = false;
};

}  // namespace game
