/*
 * Selects the balance and ad timers in use, looks up chests and their costs by type, and states
 * the rules that the configured numbers must meet. The lookups return the first match, or null for
 * a type without an entry, which callers have to expect.
 */
#include "game/core/GameSettings.h"

#include "game/ABTestSettings.h"
#include "game/AchievementSettings.h"
#include "game/AdData.h"
#include "game/AdSettings.h"
#include "game/AnalyticsSettings.h"
#include "game/CardLevelUpRequirement.h"
#include "game/GameBalance.h"
#include "game/HapticSettings.h"
#include "game/IAPSettings.h"
#include "game/LootBoxData.h"
#include "game/LootboxCost.h"
#include "game/MediumCurrencySettings.h"
#include "game/PremiumShopData.h"
#include "game/ResourceConversionSettings.h"
#include "game/TournamentSettings.h"
#include "game/UserInteractions.h"
#include "game/Wave.h"
#include "game/WaveInfo.h"

namespace game {

REGISTER(GameSettings);

GameSettings::GameSettings() = default;

GameSettings::~GameSettings() = default;

void GameSettings::Init(CohortType /*cohort*/) {
    // No test is running, so every cohort plays by the same numbers.
    gameBalanceUsed = gameBalanceControl;
    adSettings->boostTimersUsed = adSettings->boostTimersA;
}

int GameSettings::GetInvasionWaveCount(int count, bool clamp) const {
    return Balance().GetInvasionWaveCount(count, clamp);
}

// The pointer leads into lootboxCost itself, so it must not be kept beyond a change to that list.
// GetGenericLootbox shares ownership instead, and its result may outlive the list.
const LootboxCost* GameSettings::GetLootboxCost(LootBoxType type) const {
    for (const LootboxCost& cost : lootboxCost)
        if (cost.type == type) return &cost;
    return nullptr;
}

std::shared_ptr<LootboxDefinition> GameSettings::GetGenericLootbox(LootBoxType type) const {
    for (const std::shared_ptr<LootboxDefinition>& chest : lootboxes->generic)
        if (chest->boxType == type) return chest;
    return nullptr;
}

void GameSettings::Check() const {
    Require(saveInterval > 0, "saveInterval must be above 0");
    Require(!listWaveEnemyType.empty() && !listWaveInfo.empty(), "the lists of enemy kinds must not be empty");
    // Testing the smallest cap covers all three: caps of 10, 0 and 5 give 0 and fail.
    Require(std::min({maxLevelCards, maxLevelLegendaryCards, maxLevelStash}) > 0, "every level cap must be above 0");
    for (const auto* table : {&cardsNeededCommon, &cardsNeededRare, &cardsNeededEpic, &cardsNeededLegendary,
                              &cardsNeededStash, &cardsNeededRoulette})
        Require(!table->empty(), "a cardsNeeded table is empty");
    // A positive minimum that does not exceed the maximum keeps both above 0. A range of 30 to 30
    // passes, while 40 to 30 fails.
    Require(intervalTimerGift.min > 0 && intervalTimerGift.min <= intervalTimerGift.max,
            "intervalTimerGift must be a range above 0");
    Require(!lootboxCost.empty(), "lootboxCost is empty");
}

}  // namespace game
