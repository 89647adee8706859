#pragma once

#include "game/Prelude.h"
#include "game/base/BaseGameController.h"
#include "game/base/identity/AdPlacement.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/interfaces/IAdTracker.h"
#include "game/economy/rewards/WaitingGrants.h"

namespace game {

class AchievementController;
class AdRewardsController;
class AudioController;
class AutoMerging;
class BackKey;
class BoonController;
class CheckForGDPR;
class EffectsController;
class GetBuildInfo;
class GotoScene;
class HapticController;
class IAdController;
class InGameMenu;
class InteractionBlocker;
class LocalizationChange;
class MediumCurrencyController;
class NotificationController;
class OfferController;
class PremiumCurrencyController;
class Purchaser;
class QuorbleModule;
class ReimbursementController;
class RemoteController;
class StageScript;
class TournamentController;
class TowerLocationScript;
class WorldMapSetup;
enum class HapticFeedback;
enum class LootBoxType;
class TowerDragging;
class TowerSetup;

// Declared for the tower operations.
class TowerBase;

// Declared for the interface operations.

// Declared for the economy and advertising operations.
class TowerBonusOverview;
enum class CurrencyType;
enum class ResourceItemType;

// Declared for the card operations.
class CardEffectsController;

// Declared for the stage and service operations.
class LootboxDefinition;

// The hub of the battle scene. It holds every controller, starts and restarts them in a fixed order, steps
// them each frame and saves them. It also hosts operations of the other areas, which are defined in those
// areas' folders.
class GameController : public BaseGameController, public IAdTracker {
public:
    GameController();
    ~GameController() override;

    // Start and saving.
    void Restart(bool resetState);
    void Save() override;
    // The boost timers and the time last seen online.
    void SaveTimers();
    // Asks for a save of everything, the timers with it, once no reward is on its way.
    void SaveBoosts();
    void SaveCurrentLanguage(std::string_view language);
    void UpdateInput();

    // The stage.
    void UpdateStageID();
    void UpdateRouletteLevel();
    int LevelRoulette() const;
    int invasionCurrent() const;
    int CurrentNormalStageNumber() const;
    void RestartInvasion();
    void ForceWave();

    // Leaving the battle.
    void OpenWorldMap() override;
    void MoveToEventStage();

    // Towers and spots.
    void UnlockFirstTower();
    bool DidUnlockFirstTower() const;
    std::vector<std::shared_ptr<TowerSetup>> GetUnlockedTowers() const;
    const std::vector<Ref<TowerLocationScript>>& GetUnlockedTowerSpots() const;
    std::vector<Ref<TowerLocationScript>> GetPremiumSpots() const;
    std::vector<Ref<TowerLocationScript>> GetAvailableStashSpots() const;
    void SaveTowerSetup();
    void ResetMergeInfoTimer();
    void ShownMergeInfo();

    // Card upgrades made in the collection, which reach the field when it closes.
    void HandleCollectionUpdates();
    void ClaimUnlockedResults();

    // Queues a bought pack's chest once the shop has shown the gems.
    void OnIapLootboxPurchase(LootBoxType type);
    void OnIapLootboxPurchase(std::string_view name);

    // What holds the battle.
    bool GameOnHold() const override;
    bool GameOnHoldOrTutorial() const override;
    bool IsFoldOutOpened() const;
    bool CanPushInfo() const;
    TutorialStage CurrentTutorial() const;

    bool HasHapticFeedback() const;
    void HapticFeedback(game::HapticFeedback setting);
    void HapticToggled(bool state);

    // The application's services.
    static Ref<RemoteController> RemoteSettings();
    static AudioController& audioController();
    static IAdController& adController();
    static Ref<Purchaser> purchaserIAP();
    static bool HasInternet();

    DateTime LastSeenOnline() const { return lastTimeOnlineTimestamp; }
    bool HasLootboxToOpen() const;

    static void Describe(auto& d) {
        BaseGameController::Describe(d);
        REQUIRED_FIELDS(d, inputModule, mediumCurrency, premium, worldSetup, achievements, effects, notifications,
                        checkForGDPR, mainCamera, localizationChange, offerController, tournament, boonController,
                        reimbursement, goToScene);
        FIELDS(d, buildInfo);
        OPERATIONS(d, OpenWorldMap, MoveToEventStage, UpdateStageID, HandleCollectionUpdates, HapticToggled);
    }

    static constexpr std::string_view kLastTimeOnline = "lastTimeOnline";
    // The latest trusted time that the game has ever seen. A clock that went back pays for no time away until
    // it has passed this again, so that no stretch of time is paid twice.
    static constexpr std::string_view kLatestTimeSeen = "latestTimeSeen";

    // Stores the present as the time last online, and as the latest seen when it is.
    static void WriteTimeLastSeen();
    // Where time away starts: the time last online, or the latest time seen when that is later.
    static DateTime ReadTimeLastSeen();
    static constexpr std::string_view kShownMergeInfo = "ShownMergeInfo";

    bool isFirstTimePlaying = false;
    DateTime lastTimeOnlineTimestamp;

    // ---- Economy: money, gems and offline earnings (game/economy) ----
public:
    void GainMoney(const BigValue& amount);
    // All or nothing, from the island in play.
    bool SpendMoney(const BigValue& amount);
    bool CanAfford(const BigValue& amount) const;
    // The price of the next tower.
    BigValue GetRoulettePrice() const;
    BigValue GetRoulettePrice(float multiplier) const;
    bool CanAffordTowers(float multiplier) const;
    bool CanAffordTower() const { return CanAffordTowers(1); }
    // Crystals cannot be paid this way.
    void HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement, std::string_view source);

    std::string PremiumCurrencyString() const;
    void OnPremiumCurrencyChange();
    void OnPremiumCurrencyGained(const BigValue& amount);
    void HandlePlayerEntryPopUps() { HandleActiveIapOffers(); }
    void HandleActiveIapOffers();

    // Runs the grant after the wait, or earlier if the player leaves first.
    void GrantAfter(float seconds, Action<> grant) { waitingGrants.Add(*this, seconds, std::move(grant)); }
    void DeliverWaitingGrants() { waitingGrants.DeliverAll(); }

    void CalculateOfflineEarnings(DateTime lastTimeOnline);
    BigValue CalculateBoostedOfflineEarnings(float timePassed, bool useMoneyBoost, bool useTowerBoost) const;
    BigValue GetTotalCurrencyPerMinute() const;
    void ReceiveOfflineEarnings();
    void ReceiveOfflineEarningsDouble();

    Event<std::string> onPremiumCurrencyChange;
    Event<std::string> onPremiumCurrencyGained;
    // Earned while away, and not claimed yet.
    BigValue offlineEarnings;

private:
    bool LoadOfflineEarnings();
    void SaveOfflineEarnings();
    void HideOfflineEarnings();
    void ConsumedOfflineEarnings();
    void RewardOfflineEarningsDouble();
    void HideOfflineEarningsDouble();
    void HoldChestsBack();

    WaitingGrants waitingGrants;
    double chestsHeldUntil = 0;

    // ---- Advertising and boosts (game/services/ads) ----
public:
    // Asks for a video. A second request within a second is dropped.
    void HandleAdRewardType(AdPlacement placement, Action<> reward, Action<> failed = {});
    void UpdateWaitForAd();
    void HideWaitForAdScreen(bool unpause);
    bool IsWaitingForAd() const;
    // Whether a video button should be shown in its working look.
    bool CanOfferVideo() const;

    bool ShowInterstitial(AdPlacement placement);
    bool ShouldInterstitial() override;
    void DidInterstitial() override;
    // An interstitial has ended.
    void OnAdReturn();

    void AcceptLootboxRV();
    void ReceiveExtraLootboxCard(Action<> onSuccess);

    void PushRetryBossBonus(const std::string& bossHealth);
    void AcceptRetryBossWave();
    void RewardRetryBossWaveByUseDiamond();
    void DeclineRetryBossWave();

    bool CanPushKickstartRV() const { return Time::Now() > cooldownKickstart; }
    void AcceptKickstart(KickstartType reward2);
    void RewardKickStartByUseDiamond(KickstartType reward2);
    void DeclineKickstart();

    void AcceptMoneyBag();
    void AcceptRouletteBag();
    void AcceptMediumCurrencyBag();
    void RewardMoneyBagByUseDiamond();
    void RewardRouletteBagByUseDiamond();
    void RewardMediumCurrencyBagByUseDiamond();

    bool IsBonusMoneyActive() const { return timerBonusMoney > 0; }
    bool IsBonusTowerSpeedActive() const { return timerBonusTowerSpeed > 0; }
    bool IsBonusEnemyHealthActive() const { return timerBonusEnemyHealth > 0; }
    bool IsBonusMoneyMaxed() const { return timerBonusMoney > timerLimitBonusMoney; }
    bool IsBonusTowerSpeedMaxed() const { return timerBonusTowerSpeed > timerLimitBonusTowerSpeed; }
    void AcceptMoneyBonus();
    void AcceptTowerSpeedBonus();
    void RewardMoneyBonusBySpendDiamond();
    void RewardTowerSpeedBonusByUseDiamond();
    void GrantFTUETowerSpeedBonus(TowerBonusOverview& page);
    void UpdateRV();
    void LoadBonusTimers();
    // Takes the time since the game last ran off the timers.
    void RecalculateBonusTimers();
    void RecalculateMoneyBonusTimer();
    void RecalculateTowerBonusTimer();

    // Seconds left.
    float timerBonusMoney = 0;
    float timerBonusTowerSpeed = 0;
    float timerBonusEnemyHealth = 0;
    float timerLimitBonusMoney = 0;
    float timerLimitBonusTowerSpeed = 0;
    int countExtensionBonusMoney = 0;
    int countExtensionBonusTowerSpeed = 0;
    bool didShowBonusMoney = false;
    bool didShowBonusTowerSpeed = false;
    float delayInteractionRV = 0;
    bool SkipNextIntersitial = false;

private:
    bool WatchRV(AdPlacement placement, Action<> reward, Action<> failed = {});
    void IncentivizedReward(bool success, const Action<>& reward, const Action<>& failed, AdPlacement placement);
    void IncentivizedFailed(AdPlacement placement);
    Action<> RewardFor(AdPlacement placement);
    void FinishWatchingAd();
    void ContinueGame();

    void RewardLootboxRV();
    void RewardExtraLootboxCard();
    void RewardRetryBossWave();
    void AcceptBag(AdPlacement placement, Action<> pay);

    void RewardKickstart();
    void GrantKickstart();
    void FinishKickstart();
    void StartKickstartCooldown();
    void HandleReward(KickstartType reward);
    void RewardKickstartTowerBoost();
    void DelayKickstartMoney();
    void DelayKickstartTowers();

    void RewardMoneyBonus();
    void RewardExtendMoneyBonus();
    void StartMoneyBoost();
    void ExtendMoneyBoost();
    void UpdateBonusMoneyTimer(bool canShowBonus);
    void ResetMoneyBonusButton(bool canShowBonus);

    void RewardTowerSpeedBonus();
    void RewardExtendTowerSpeedBonus();
    void StartTowerSpeedBoost(float seconds);
    void CalculateToweSpeedBonus();
    void CalculateToweSpeedBonusExtension();
    void UpdateTowerBonusSpeedTimer(bool canShowBonus);
    void ResetTowerSpeedBonusButton(bool canShowBonus);

    AdPlacement adWaitingFor = AdPlacement::INVALID;
    AdPlacement lastFSShown = AdPlacement::INVALID;
    bool succeededToGetAd = false;
    Action<> OnLootboxExtraRVSuccessCallback;
    KickstartType kickstartReward2 = KickstartType::NONE;
    // The engine time before which no kick-start is offered.
    double cooldownKickstart = 0;
    // The extension has been offered to the player.
    bool shownExtendBonusMoney = false;
    bool shownExtendBonusTowerSpeed = false;

    // ---- Cards (game/cards) ----
public:
    Ref<CardEffectsController> cardEffects() const;

    // ---- Stage and services: difficulty and notifications (game/battle/stage, game/services) ----
public:
    float difficultyCurrent() const;
    // Notifications go by the device's own clock, as the device is what shows them.
    static DateTime NotificationTimeNow();
    void RescheduleNotifications();
    // A gift chest has been taken from the queue.
    void OnFreeLootbox(const LootboxDefinition& chest);

private:
    void OnPermissionAnswered(bool agreed);

    // ---- The hub's own life ----
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;
    // Closing the window while the progress cannot be written would lose it without a word.
    void OnCloseRequested();

    Task WaitForAppController();
    void RestoreLanguage();
    void ManualStart();
    void ShowUnlockedBoostButtons();
    void HandleApplaunchAnalytics(bool forceNewSession);
    void HandleOldSaveGameConversions(std::string_view lastVersion);
    void DetermineFirstTimePlaying();
    void LoadStage();
    void Load();
    void LoadBoostsAndOfflineEarnings();
    void CheckForReimbursement();
    void ReimburseIsland2();

    // Goes on under a modal screen, unlike the battle.
    void UpdateWhileRunning();
    void UpdateBattle();
    void UpdateLootUnboxing();

    Task PeriodicalSaveGame();
    Task SaveBoostsSoon();
    void SaveWithTimers();
    Task Resume();
    // Everything that has to be on the disk if the game never runs another frame.
    void SaveBeforeLeaving();
    void LeaveFor(std::string scene);
    void UpdateContestantsOffline();

    // Owned here and reached through BaseGameController's references.
    const std::unique_ptr<InteractionBlocker> ownedBlocker;
    const std::unique_ptr<TowerDragging> ownedDragging;
    const std::unique_ptr<AutoMerging> ownedAutoMerging;
    const std::unique_ptr<BackKey> ownedBackKey;

    // Between a pause of the app and its resume.
    bool isInBackground = false;
};

}  // namespace game
