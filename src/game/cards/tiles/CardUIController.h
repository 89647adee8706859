#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/cards/tiles/CardUIScript.h"

namespace game {

// A pool of card tiles that hands them out already showing a card.
class CardUIController : public PrefabPool<CardUIScript> {
public:
    HUB_PARTS(cardController);
    // Empty for a card without a definition.
    Ref<CardUIScript> Spawn(CardID id);
    Ref<CardUIScript> Spawn(CardID id, Object& parent, float scale);

protected:
    void OnInitialize() override {}
};

}  // namespace game
