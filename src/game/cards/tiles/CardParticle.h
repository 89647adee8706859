#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

// The sparkle that belongs to one particular card. There is one object to a card, and it moves to whichever tile
// asked for it last.
class CardParticle : public GameBehaviour {
public:
    void SetParticleScale(Vec2 scale);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, cardID, particles, fromOverview, InOverview, InInspectionScreen);
    }

    CardID cardID = kNoCard;
    std::vector<Ref<Object>> particles;
    // Shown in the collection's grid, rather than on a card looked at closely.
    bool fromOverview = false;
    Event<bool> InOverview;
    Event<bool> InInspectionScreen;

protected:
    void OnInitialize() override {}
    void OnEnable() override;
};

}  // namespace game
