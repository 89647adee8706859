#pragma once

#include "game/Prelude.h"

namespace game {

// The names by which the game asks for some of the screens that are built when first wanted; UIResourced::LoaderName
// gives the line of screens/lazy.yaml that answers to each.
NAMED_ENUM(LazyScreens, GDPR = 0, OfflineEarningsUI = 3, Kickstart = 4, MoneyBoost = 5, TowerBoost = 6,
           TowerUpgrade = 7, AskUsername = 8, RateUs = 9, RetryBoss = 10, GoalCompleted = 11, UnlockPopup = 12,
           MergeReminder = 13, EnemyInfo = 14, NewTower = 15, EnemyAA = 16, EnemyAB = 17, PremiumInfo = 20,
           Reimbursement = 21, Offers = 22, RequestPermission = 23, Leaderboard = 24, EventsUnlocked = 25,
           EventAnnouncement = 26, TournamentReward = 27, MoneyBagUI = 28, RouletteBagUI = 29,
           MediumCurrencyBagUI = 30);

}  // namespace game
