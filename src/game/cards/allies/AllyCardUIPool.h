#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/cards/allies/AllyCardUI.h"

namespace game {

// A pool of ally tiles that hands them out already showing an ally.
class AllyCardUIPool : public PrefabPool<AllyCardUI> {
public:
    HUB_PARTS(cardController);
    // Empty for a card without a definition.
    Ref<AllyCardUI> Spawn(CardID id);
    Ref<AllyCardUI> Spawn(CardID id, Object& parent, float scale);

protected:
    void OnInitialize() override {}
};

}  // namespace game
