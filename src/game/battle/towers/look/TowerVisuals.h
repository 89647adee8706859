#pragma once

#include "game/Prelude.h"
#include "game/base/pools/LazyPrefab.h"

namespace game {

// The sprites of a card's tower from some level on.
struct TowerPhase {
    static constexpr void Describe(auto& d) {
        FIELDS(d, level, spriteTopActive, spriteBottomActive, spriteIdle, useBaseGates, spriteTopGate,
               spriteBottomGate);
        FIELDS(d, useExtension, spriteExtension, useHead, spriteHead, useWings, spriteWingLeft, spriteWingRight);
    }

    // Counted from the level at which the card was found.
    int level = 0;
    Sprite spriteTopActive, spriteBottomActive, spriteIdle;
    bool useBaseGates = false;
    Sprite spriteTopGate, spriteBottomGate;
    bool useExtension = false;
    Sprite spriteExtension;
    bool useHead = false;
    Sprite spriteHead;
    bool useWings = false;
    Sprite spriteWingLeft, spriteWingRight;
};

// How the towers of one card look as they grow. It sits on a template that is loaded while such a tower is in play.
class TowerVisuals : public Component {
public:
    // The last phase that a tower this many levels up has reached; one without sprites when there is none.
    const TowerPhase& PhaseAt(int level) const;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, phases);
        FIELDS(d, muzzle);
    }

    std::vector<TowerPhase> phases;
    // From the turret's pivot to where its shots leave, in world units.
    float muzzle = 1.4f;
};

using LazyTowerVisuals = LazyPrefab<TowerVisuals>;

}  // namespace game
