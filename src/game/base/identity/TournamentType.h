#pragma once

#include "game/Prelude.h"

namespace game {

// The kinds of tournament, of their milestone rewards and of the stages they are played on.
NAMED_ENUM(TournamentType, None, BossAutoSpawn);
NAMED_ENUM(TournamentRewardType, None, Gems, Chest, Ally, MediumCurrency);
NAMED_ENUM(EventStageType, BossAutoSpawn_1_YingYang = 1, BossAutoSpawn_2_Chicken = 2, BossAutoSpawn_3_Tree = 3,
           BossAutoSpawn_4_Skull = 4);

}  // namespace game
