#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletSplashScript.h"

namespace game {

// A shell that gathers speed. If its target dies it flies on, and bursts where that was last seen.
class BulletSplashMortarScript : public BulletSplashScript {
public:
    void HandleUpdate() override;
    void SetVisual(Sprite sprite) override;

    HUB_PARTS(run);

    static constexpr void Describe(auto& d) {
        BulletSplashScript::Describe(d);
        REQUIRED_FIELDS(d, movementCurve);
        FIELDS(d, onSetLevel, bullet);
    }

protected:
    void OnInitialize() override { onSetLevel.Invoke(shot.level); }

private:
    Curve movementCurve;
    IntEvent onSetLevel;
    Ref<SpriteRenderer> bullet;
};

}  // namespace game
