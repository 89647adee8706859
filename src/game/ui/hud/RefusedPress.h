#pragma once

#include "engine/input/PointerModule.h"
#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/ui/hud/PressRefusal.h"

namespace game {

// Something that cannot be pressed yet, such as the place of a button still to come. A press says why.
class RefusedPress final : public GameBehaviour {
public:
    void Refuse();

    HUB_PARTS(gameSettings, stageActive, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, term);
        FIELDS(d, opensAt, termOpensAtWave);
        OPERATIONS(d, Refuse);
    }

    // Given a wave, the term's parameter is its number.
    Term term;
    OpensAtWave opensAt = OpensAtWave::None;
    // The boosts' line once the lessons are done: only the waves are missing then.
    Term termOpensAtWave{"refusedOpensAtWave"};
};

}  // namespace game
