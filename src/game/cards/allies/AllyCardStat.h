#pragma once

#include "game/Prelude.h"
#include "game/base/ui/UIFillbar.h"
#include "game/cards/allies/BoonDefinition.h"

namespace game {

// The bar that shows one boon of an ally.
class AllyCardStat : public UIFillbar {
public:
    void Handle(const BoonDefinition& skill, int level);
};

}  // namespace game
