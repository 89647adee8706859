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

    static void Describe(auto& d) {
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

// A pool of splashes of one shape.
class EnemySplashController : public PrefabPool<SplashScript> {
public:
    SplashScript& Spawn();
};

// Hands out splashes of either shape.
class EnemySplashManager : public GameBehaviour {
public:
    SplashScript& GetRandomSplash();
    SplashScript& GetSmallSplash() { return smallSplashes->Spawn(); }
    SplashScript& GetBigSplash() { return bigSplashes->Spawn(); }

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, smallSplashes, bigSplashes);
    }

protected:
    void OnInitialize() override;

private:
    Ref<EnemySplashController> smallSplashes;
    Ref<EnemySplashController> bigSplashes;
};

}  // namespace game
