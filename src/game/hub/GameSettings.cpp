/*
 * Answers what the loaded tuning says about wave counts, chests and card levels, and checks that
 * the data fits together. Init and OnLoaded point gameBalanceUsed at a balance; the wave counts
 * dereference it through Balance(), so one of the two has to run first. The chest lookups are
 * linear searches, while card prices go through the rules that CardLevels gathers.
 */
#include "game/hub/GameSettings.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/cards/CardLevelUpRequirement.h"
#include "game/base/settings/HapticSettings.h"
#include "game/base/settings/MediumCurrencySettings.h"
#include "game/base/settings/PremiumShopData.h"
#include "game/base/settings/ResourceConversionSettings.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/Wave.h"
#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/chests/LootboxCost.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/services/ads/AdData.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/notifications/NotificationData.h"
#include "game/services/notifications/Requests.h"
#include "game/services/rating/RateUsData.h"
#include "game/services/remote/ABTestSettings.h"
#include "game/world/tournament/TournamentSettings.h"
#include "game/world/tournament/UserInteractions.h"

namespace game {

REGISTER(GameSettings);

// Defined here, like the destructor, because the header only forward-declares the element types of
// its vectors, such as Wave and LootboxCost, and a vector needs the full type to destroy its
// elements.
GameSettings::GameSettings() = default;

GameSettings::~GameSettings() = default;

void GameSettings::Init(CohortType /*cohort*/) {
    // No test is running, so every cohort plays by the same numbers.
    gameBalanceUsed = gameBalanceControl;
    // OnLoaded sets the balance but not these timers, so a reader of boostTimersUsed depends on
    // Init having run.
    adSettings->boostTimersUsed = adSettings->boostTimersA;
}

int GameSettings::GetInvasionWaveCount(int count, bool clamp) const {
    return Balance().GetInvasionWaveCount(count, clamp);
}

// The first row of the type wins. The pointer leads into lootboxCost, so it lasts only as long as
// that vector stays unchanged.
const LootboxCost* GameSettings::GetLootboxCost(LootBoxType type) const {
    for (const LootboxCost& cost : lootboxCost)
        if (cost.type == type) return &cost;
    return nullptr;
}

std::shared_ptr<LootboxDefinition> GameSettings::GetGenericLootbox(LootBoxType type) const {
    for (const std::shared_ptr<LootboxDefinition>& lootbox : lootboxes->generic)
        if (lootbox->boxType == type) return lootbox;
    return nullptr;
}

void GameSettings::Check() const {
    Require(saveInterval > 0, "saveInterval must be above 0");
    Require(!listWaveEnemyType.empty() && !listWaveInfo.empty(), "the lists of enemy kinds must not be empty");
    // One test covers all three: caps of 50, 10 and 0 have a minimum of 0 and fail, as does a cap
    // left at its default.
    Require(std::min({maxLevelCards, maxLevelLegendaryCards, maxLevelStash}) > 0, "every level cap must be above 0");
    // Levels count from 1, so the row for level 2 is the price of a card's first upgrade.
    for (const auto* table : {&cardsNeededCommon, &cardsNeededRare, &cardsNeededEpic, &cardsNeededLegendary,
                              &cardsNeededStash, &cardsNeededRoulette})
        Require(GetCLUR(2, *table) != nullptr, "every cardsNeeded table needs a row for level 2");
    // Equal ends pass, so 5 to 5 is a fixed interval, while 10 to 5 fails.
    Require(intervalTimerGift.min > 0 && intervalTimerGift.min <= intervalTimerGift.max,
            "intervalTimerGift must be a range above 0");
    Require(!lootboxCost.empty(), "lootboxCost is empty");

    // A missing one has been reported already.
    if (!lootboxes || !achievements || !iapSettings) return;
    const auto requireLootbox = [this](const std::string& name) {
        Require(lootboxes->FindBox(name) != nullptr, "there is no chest named '" + name + "'");
    };
    for (const AchieveCount& row : achievements->bossRewards)
        if (!row.rewardBox.empty()) requireLootbox(row.rewardBox);
    // Going over the enum reaches each offer, and one without a pack gives null and is skipped.
    // The two slots are tested apart because either or both may hold a chest, and a chest name
    // counts only when its slot's type is Lootbox.
    for (const IAP_OfferID offer : EnumValues<IAP_OfferID>()) {
        const IAPOfferPackData* pack = iapSettings->GetOfferData(offer);
        if (pack && pack->valueTypeA == IAPOfferPackData::PackType::Lootbox) requireLootbox(pack->lootboxA.lootbox);
        if (pack && pack->valueTypeB == IAPOfferPackData::PackType::Lootbox) requireLootbox(pack->lootboxB.lootbox);
    }
}

CardLevelRules GameSettings::CardLevels() const {
    // Designated initialisers must follow the order in which CardLevelRules declares its fields.
    return {.maxLevelCards = maxLevelCards,
            .maxLevelLegendaryCards = maxLevelLegendaryCards,
            .maxLevelStash = maxLevelStash,
            .cardsNeededCommon = cardsNeededCommon,
            .cardsNeededRare = cardsNeededRare,
            .cardsNeededEpic = cardsNeededEpic,
            .cardsNeededLegendary = cardsNeededLegendary,
            .cardsNeededStash = cardsNeededStash,
            .cardsNeededRoulette = cardsNeededRoulette};
}

int GameSettings::GetEnemyWaveCount(int invasionCurrent) const {
    return Balance().GetEnemyWaveCount(invasionCurrent);
}

const CardLevelUpRequirement* GameSettings::GetCardLevelUpRequirement(const CardSetup& definition, int level) const {
    // The rules are a temporary that is gone once this returns, so the requirement found must live
    // in the tables of these settings, not in the rules.
    return CardLevels().GetRequirement(definition, level);
}

}  // namespace game
