#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/settings/SettingsRecords.h"
#include "game/base/values/BigValue.h"
#include "game/base/values/MinMax.h"
#include "game/base/values/Percentage.h"
#include "game/battle/towers/spots/AutoMergeData.h"

namespace game {

enum class LootBoxType;
struct HapticSettings;
struct MediumCurrencySettings;
struct PremiumShopData;
struct ResourceConversionSettings;

// Stage and services.
struct ABTestSettings;
struct AnalyticsSettings;
struct GameBalance;
struct NotificationData;
struct RateUsData;
struct Requests;
struct Wave;
struct WaveInfo;

// Towers and world.
class TowerFamilies;
struct TournamentSettings;
struct UserInteractions;

// Economy and advertising.
struct AchievementSettings;
struct AdData;
struct AdSettings;
struct IAPSettings;

// Cards.
struct CardLevelRules;
struct CardLevelUpRequirement;
class CardSetup;
class LootBoxData;
struct LootboxCost;
class LootboxDefinition;

// The tuning that every area reads, filled from content/settings/game.yaml. The battle and the world map each
// hold one. Nothing here is saved.
class GameSettings : public Component {
public:
    GameSettings();
    ~GameSettings() override;

    // Puts a balance and the boost timers in use.
    void Init(CohortType cohort);

    // The balance in use: wave counts, speeds, prices, offline limits and bonus bags.
    GameBalance& Balance() const { return *gameBalanceUsed; }
    int GetEnemyWaveCount(int invasionCurrent) const;
    int GetInvasionWaveCount(int count, bool clamp) const;

    // Null when there is none of that type.
    const LootboxCost* GetLootboxCost(LootBoxType type) const;
    std::shared_ptr<LootboxDefinition> GetGenericLootbox(LootBoxType type) const;
    // The price of reaching a one-based level; null for a card that has none.
    const CardLevelUpRequirement* GetCardLevelUpRequirement(const CardSetup& definition, int level) const;
    CardLevelRules CardLevels() const;

    void Check() const;
    void OnLoaded() { gameBalanceUsed = gameBalanceControl; }
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, useLoadingScreen, resetDelay, saveInterval, reimbursement, FTUE, bonusPickup, tutorials, topUI,
               tournamentUI, uiSettings);
        REQUIRED_FIELDS(d, hapticSettings, MediumCurrency, ResourceConversion, premiumShop);

        // Stage and services.
        REQUIRED_FIELDS(d, gameBalanceControl, listWaveEnemyType, listWaveInfo, ABTestData, analytics);
        REQUIRED_FIELDS(d, notifications, requests, rateUs);
        FIELDS(d, timerMergeInfo, roundCountMoneyBonus, roundCountTowerSpeedBonus, roundCountTowerPickupInfo);

        // Towers and world.
        REQUIRED_FIELDS(d, towerFamilies, tournaments, userInteractions, levelUpStashTitle, levelUpStashInfo);
        FIELDS(d, towerMinimumRange, distanceTouchSnap, offsetDragging, percentageMoneyDestroy, autoMerge);

        // Economy and advertising.
        REQUIRED_FIELDS(d, adSettings, adsController, iapSettings, achievements, intervalTimerGift);
        FIELDS(d, premiumCurrencyBossBase, multiplierPremiumCurrencyBoss, waveUnlockShop, rewardUnlockShop);

        // Cards.
        REQUIRED_FIELDS(d, maxLevelCards, maxLevelLegendaryCards, maxLevelStash, cardsNeededCommon, cardsNeededRare,
                        cardsNeededEpic, cardsNeededLegendary, cardsNeededStash, cardsNeededRoulette, lootboxCost,
                        lootboxes);
    }

    bool useLoadingScreen = true;
    // Seconds.
    float resetDelay = 3;
    float saveInterval = 10;
    ReimbursementSettings reimbursement;
    FTUESettings FTUE;
    BonusPickupSettings bonusPickup;
    TutorialSettings tutorials;
    TopUISettings topUI;
    TournamentUISettings tournamentUI;
    UISettings uiSettings;
    std::shared_ptr<HapticSettings> hapticSettings;
    std::shared_ptr<MediumCurrencySettings> MediumCurrency;
    std::shared_ptr<ResourceConversionSettings> ResourceConversion;
    std::shared_ptr<PremiumShopData> premiumShop;

    // ---- Stage and services ----
    std::shared_ptr<GameBalance> gameBalanceControl;
    std::shared_ptr<GameBalance> gameBalanceUsed;
    // Highest priority first.
    std::vector<Wave> listWaveEnemyType;
    // In order of first appearance.
    std::vector<WaveInfo> listWaveInfo;
    std::shared_ptr<ABTestSettings> ABTestData;
    std::shared_ptr<AnalyticsSettings> analytics;
    std::shared_ptr<NotificationData> notifications;
    std::shared_ptr<Requests> requests;
    std::shared_ptr<RateUsData> rateUs;
    float timerMergeInfo = 5;
    // The invasion of the first island, counted from 1, with which each of these arrives.
    int roundCountMoneyBonus = 8;
    int roundCountTowerSpeedBonus = 8;
    int roundCountTowerPickupInfo = 8;

    // ---- Towers and world ----
    std::shared_ptr<TowerFamilies> towerFamilies;
    std::shared_ptr<TournamentSettings> tournaments;
    std::shared_ptr<UserInteractions> userInteractions;
    float towerMinimumRange = 0;
    float distanceTouchSnap = 1.75f;
    Vec2 offsetDragging{0};
    Percentage percentageMoneyDestroy;
    AutoMergeData autoMerge;
    Term levelUpStashTitle;
    Term levelUpStashInfo;

    // ---- Economy and advertising ----
    std::shared_ptr<AdSettings> adSettings;
    std::shared_ptr<AdData> adsController;
    std::shared_ptr<IAPSettings> iapSettings;
    std::shared_ptr<AchievementSettings> achievements;
    // Minutes until the next free chest.
    MinMaxInt intervalTimerGift;
    int premiumCurrencyBossBase = 1;
    float multiplierPremiumCurrencyBoss = 0.1f;
    int waveUnlockShop = 13;
    int rewardUnlockShop = 100;

    // ---- Cards ----
    int maxLevelCards = 0;
    int maxLevelLegendaryCards = 0;
    int maxLevelStash = 0;
    std::vector<CardLevelUpRequirement> cardsNeededCommon;
    std::vector<CardLevelUpRequirement> cardsNeededRare;
    std::vector<CardLevelUpRequirement> cardsNeededEpic;
    std::vector<CardLevelUpRequirement> cardsNeededLegendary;
    std::vector<CardLevelUpRequirement> cardsNeededStash;
    std::vector<CardLevelUpRequirement> cardsNeededRoulette;
    std::vector<LootboxCost> lootboxCost;
    std::shared_ptr<LootBoxData> lootboxes;
};

}  // namespace game
