#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// A bolt that leaps from creep to creep, as many as its `bounce` counts, and lingers a moment after the last.
class BulletLightning : public BulletScript {
public:
    void Fire(const Shot& load, Vec2 from, float scale, CreepScript& creep) override;
    void HandleUpdate() override;

    HUB_PARTS(run);

    static constexpr void Describe(auto& d) {
        BulletScript::Describe(d);
        FIELDS(d, bounceBack, linger, arc, onEnd);
    }

protected:
    void Bounce() override;

private:
    void ExtendArc();
    void EndLigthning();

    // With nobody left in its direction it turns round.
    bool bounceBack = true;
    float linger = 0.3f;
    // The jagged line along the way it has come.
    Ref<LineRenderer> arc;
    Event<> onEnd;
};

}  // namespace game
