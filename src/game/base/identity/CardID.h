#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

// Every card of the game. An id is its rarity times 100000 plus a category; for towers and allies the category is a
// family times 1000 plus a variant. Saves hold both the names and the numbers, so neither may change.
// clang-format off
OUTLINED_ENUM(CardID,
    INVALID = -1, _PREMIUM_LOCKED = 1,
    C_Money = 100000, R_Money = 200000, E_Money = 300000, L_Money = 400000,
    C_Gems = 100100, R_Gems = 200100, E_Gems = 300100, L_Gems = 400100,
    C_BossGems50 = 100105, C_BossGems100 = 100110,
    C_Stash = 100200, C_Roulette = 100300,
    C_MediumCurrency = 100400, R_MediumCurrency = 200400, E_MediumCurrency = 300400, L_MediumCurrency = 400400,
    C_ALLY_1 = 101000, C_ALLY_2 = 101001, C_ALLY_3 = 101002, C_ALLY_4 = 101003,
    C_TowerFreeze = 110000, R_TowerFreeze = 210000, R_TowerFreeze_Shards = 210002,
    E_TowerFreeze = 310000, E_TowerFreeze_Confusion = 310001, L_TowerFreeze_Frost = 410000,
    C_TowerSTC = 111000, R_TowerSTC = 211000, R_TowerSTC_Cripple = 211001,
    E_TowerSTC = 311000, E_TowerSTC_Ricochet = 311002, L_TowerSTC_Multishot = 411000,
    C_TowerPoison = 112000, R_TowerPoison = 212000, R_TowerPoison_Sniper = 212001,
    E_TowerPoison = 312000, E_TowerPoison_Bomb = 312002, L_TowerPoison_Infect = 412000,
    C_TowerSplash = 113000, R_TowerSplash = 213000, R_TowerSplash_Giant = 213001,
    E_TowerSplash = 313000, E_TowerSplash_Gattling = 313002, L_TowerSplash_Mortar = 413000,
    C_TowerArmorBreaking = 114000, R_TowerArmorBreaking = 214000,
    E_TowerArmorBreaking = 314000, L_TowerArmorBreaking = 414000,
    C_TowerAntiAir = 115000, R_TowerAntiAir = 215000, E_TowerAntiAir = 315000, L_TowerAntiAir = 415000);
// clang-format on

}  // namespace game
