#pragma once

#include "game/Prelude.h"
#include "game/cards/allies/BoonDefinition.h"
#include "game/ui/meters/UIFillbar.h"

namespace game {

// The bar that shows one boon of an ally.
class AllyCardStat : public UIFillbar {
public:
    void Handle(const BoonDefinition& skill, int level);
};

}  // namespace game
