#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardRarity.h"

namespace game {

// A burst of particles for each rarity, of which one plays.
struct ParticleRarity {
    void Play(CardRarity rarity) const;

    static constexpr void Describe(auto& d) { FIELDS(d, fallBackIfNotSet, common, rare, epic, legendary); }

    // A rarity without a burst takes that of the next lower one.
    bool fallBackIfNotSet = false;
    Ref<ParticleSystem> common;
    Ref<ParticleSystem> rare;
    Ref<ParticleSystem> epic;
    Ref<ParticleSystem> legendary;
};

}  // namespace game
