#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

// Tell analytics that a card has reached a one-based level, or holds the duplicates for it. Cards that are not
// levelled with duplicates are passed over.
void ReportUpgradeBought(CardID id, int level);
void ReportUpgradeAvailable(CardID id, int level);

}  // namespace game
