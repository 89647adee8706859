#pragma once

#include "game/Prelude.h"
#include "game/cards/tiles/CardParticle.h"

namespace game {

// The registry of the cards that have a sparkle of their own.
class CardEffectsController : public GameBehaviour {
public:
    bool HasParticleSet(CardID cardID) const { return Find(cardID) != nullptr; }
    // The set itself, not a copy; empty for a card without one.
    Ref<CardParticle> GetParticleSet(CardID cardID, bool fromOverview) const;

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, particleSets);
    }

protected:
    void OnInitialize() override;

private:
    Ref<CardParticle> Find(CardID cardID) const;

    std::vector<Ref<CardParticle>> particleSets;
};

}  // namespace game
