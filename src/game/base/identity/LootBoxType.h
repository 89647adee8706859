#pragma once

#include "game/Prelude.h"

namespace game {

// The kinds of chest. The first three are sold in the shop.
NAMED_ENUM(LootBoxType, Beginner = 1, Intermediate = 2, Master = 3, Gift = 10, Level_up = 20, Boss_Defeated = 30,
           Stage_Completed = 40, Stage_2 = 50, Stage_3 = 51, Reimbursement = 100);

// The cards that the shop promises; the chests' quotas have to keep to it.
inline constexpr int kIntermediateRares = 2;
inline constexpr int kMasterEpics = 3;

}  // namespace game
