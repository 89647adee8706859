#include "game/hub/GameController.h"

#include "engine/scene/World.h"
#include "game/base/DevLog.h"
#include "game/base/developer/BuildInfo.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/settings/BoosterSettings.h"
#include "game/base/utility/AppVersion.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/stage/creeps/EffectsController.h"
#include "game/battle/stage/display/StageCamera.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/cards/allies/BoonController.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BonusButtonScript.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/currency/GlobalMoneyController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/GotoScene.h"
#include "game/hub/app/SplashScreenFade.h"
#include "game/persistence/OldSaveGameUpgrade.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/services/device/HapticController.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/rating/RateUsController.h"
#include "game/services/remote/ABTestController.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/BackKey.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/input/QuorbleModule.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/text/LocalizationChange.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapButton.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/tournament/TournamentController.h"
#include "platform/Services.h"

namespace game {

REGISTER(GameController);

namespace {

constexpr std::string_view kCurrentLanguage = "currentLanguage";

// The scene's parts that are components of their own, found in the order of the scene: the hub takes them in
// and restarts them with itself.
void AdoptSceneParts(GameController& hub) {
    Engine::Current().GetWorld().SceneRoot().VisitComponents([&hub](Component& component) {
        if (auto* rateUs = dynamic_cast<RateUsController*>(&component)) {
            hub.rateUsController = rateUs;
            hub.AddRestartListener(*rateUs);
        } else if (auto* haptics = dynamic_cast<HapticController*>(&component)) {
            hub.hapticController = haptics;
            hub.AddRestartListener(*haptics);
        } else if (auto* rewards = dynamic_cast<AdRewardsController*>(&component)) {
            hub.AddRestartListener(*rewards);
            hub.adRewards = rewards;
        }
    });
}

}  // namespace

GameController::GameController()
    : ownedBlocker(std::make_unique<InteractionBlocker>()),
      ownedDragging(std::make_unique<TowerDragging>(*this)),
      ownedAutoMerging(std::make_unique<AutoMerging>(*this)),
      ownedBackKey(std::make_unique<BackKey>(*this, [this] { return ads->IsWaitingForAd(); })),
      ownedEconomy(std::make_unique<Economy>(*this)),
      ownedAds(std::make_unique<Advertising>(*this, *this)) {
    interactionBlocker = ownedBlocker.get();
    towerDragging = ownedDragging.get();
    autoMerging = ownedAutoMerging.get();
    backKey = ownedBackKey.get();
    economy = ownedEconomy.get();
    ads = ownedAds.get();
}

GameController::~GameController() = default;

void GameController::OnCreate() {
    BaseAppController::LoadAppController();
    Analytics::LogContext();
    gameController = this;
    AdoptSceneParts(*this);
    Engine::Current().onCloseRequested.AddListener(this, &GameController::OnCloseRequested);
    StartTask(WaitForAppController());
}

void GameController::OnDestroy() {
    Engine::Current().onCloseRequested.RemoveListener(this, &GameController::OnCloseRequested);
    if (BaseAppController::HasInstance() && AppController()->adController) adController().OnSceneExit();
}

Task GameController::WaitForAppController() {
    // Never less than a frame: other controllers register with the hub when they are created, which is after it.
    co_await Until{[] { return BaseAppController::HasInstance() && AppController()->Initialized(); }};
    TrackFirstLaunch();
    inGameMenu = uiController->inGameMenu;
    towers = levelManager->towers;
    enemies = levelManager->enemies;
    bullets = levelManager->bullets;
    attachers = levelManager->attachers;
    RestoreLanguage();
    abTestController->Initialize(*this);
    gameSettings->Init(abTestController->chosenCohort);
    ManualStart();
}

void GameController::RestoreLanguage() {
    localizationChange->Initialize(*this);
    if (preferences().HasKey(kCurrentLanguage))
        localizationChange->ChangeLanguage(preferences().GetString(kCurrentLanguage, "English"));
    else
        SaveCurrentLanguage(platform::Get().app.systemLanguage);
}

void GameController::SaveCurrentLanguage(std::string_view language) {
    preferences().SetString(kCurrentLanguage, language);
}

void GameController::ManualStart() {
    const BoosterSettings& boosts = *gameSettings->adSettings->boostTimersUsed;
    ads->boosts.timerLimitBonusMoney = BoosterSettings::Limit(boosts.lengthBonusMoney);
    ads->boosts.timerLimitBonusTowerSpeed = BoosterSettings::Limit(boosts.lengthBonusTowerSpeed);

    gameState = GameState{};
    gameState->isGameOver = true;
    gameState->cohort = abTestController->chosenCohort;
    Analytics::Initialize();
    AppController()->AttachGameController(*this);
    adController().Initialize(*this);
    infoBox->Show();
    UnlockFirstTower();
    Engine::Current().keepScreenAwake = true;

    Analytics::LogLastSeen(CurrentTime());
    lastTimeOnlineTimestamp = ReadTimeLastSeen();
    HandleApplaunchAnalytics(true);
    Restart(false);

    for (WaveInfo& info : gameSettings->listWaveInfo) info.shownInfo = info.isUnlocked = false;
    didShowMergeInfo = preferences().GetBool(kShownMergeInfo);
    if (!didShowMergeInfo) ResetMergeInfoTimer();
    Load();

    ShowUnlockedBoostButtons();
    ads->HideWaitForAdScreen(true);
    didShowTowerPickupInfo = preferences().GetBool("ShownTowerPickupInfo");
    Analytics::LogGemCount();
    if (worldSetup->HasNewlyUnlockedStage()) inGameMenu->topUI->worldMapButton->ShowNewlyUnlocked();
    StartTask(PeriodicalSaveGame());
    gameCamera->Initialize(*this);
    initialized = true;
}

void GameController::ShowUnlockedBoostButtons() {
    const bool unlocked = !stageActive->IsFirstStage() ||
                          (tutorialController->CompletedFirstSteps() &&
                           achievements->CountWavesCleared() >= gameSettings->adSettings->waveUnlockBoosters);
    ads->boosts.didShowBonusMoney = ads->boosts.didShowBonusTowerSpeed = unlocked;
    if (unlocked) return;
    uiController->bonusUI().bonusMoney->Hide();
    uiController->bonusUI().bonusTowerSpeed->Hide();
}

void GameController::HandleApplaunchAnalytics(bool forceNewSession) {
    const DateTime now = CurrentTime();
    if (!forceNewSession && (now - lastTimeOnlineTimestamp).TotalMinutes() <= gameSettings->analytics->sessionTimeout)
        return;
    Analytics::HandleApplaunch(preferences().IncrementCounter(kLaunchCount), now, lastTimeOnlineTimestamp);
}

void GameController::Restart(bool resetState) {
    // Every controller is about to read its record again.
    Save();
    onGameInit.RemoveAllListeners();
    AppController()->SetCurrentScene();
    inputModule->Initialize(*this);
    interactionBlocker->Initialize(*this);
    AddOnePlay();
    if (resetState) {
        gameState = GameState{};
        if (const auto forced = ABTestController::OverriddenCohort()) gameState->cohort = *forced;
    }

    // Each step may use what the steps before it set up: the lessons come first, the stage to play after the
    // islands and the money, the screens after the stage, and the stores that the screens show last.
    using Hub = GameController;
    static constexpr void (*kRestartOrder[])(Hub&) = {
        [](Hub& hub) { hub.tutorialController->Initialize(hub); },
        [](Hub& hub) { hub.HandleOldSaveGameConversions(preferences().GetString(kLatestAppVersion)); },
        [](Hub& hub) { hub.DetermineFirstTimePlaying(); },
        [](Hub& hub) { hub.cardController->Initialize(hub); },
        [](Hub& hub) { hub.boonController->Initialize(hub); },
        [](Hub& hub) { hub.tournament->Initialize(hub, *hub.playerController); },
        [](Hub& hub) { hub.towerStateController->Initialize(hub); },
        [](Hub& hub) { hub.playerController->Initialize(hub); },
        [](Hub& hub) { hub.stageController->Initialize(hub); },
        [](Hub& hub) { hub.levelManager->Initialize(hub); },
        [](Hub& hub) { hub.globalMoneyController->Initialize(hub); },
        [](Hub& hub) { hub.tutorialController->LoadTutorialState(); },
        [](Hub& hub) { hub.achievements->Initialize(hub); },
        [](Hub& hub) { hub.LoadStage(); },
        [](Hub& hub) { hub.notifications->Initialize(hub); },
        [](Hub& hub) { Analytics::LogNotificationsStatus(hub.notifications->NotificationsEnabled()); },
        [](Hub& hub) { hub.checkForGDPR->Initialize(hub); },
        [](Hub& hub) { hub.offerController->Initialize(hub); },
        [](Hub& hub) { hub.uiController->Initialize(hub); },
        [](Hub& hub) { hub.ResetPlugins(hub); },
        [](Hub&) { adController().HandleSmartTimerLoad(); },
        [](Hub& hub) { hub.infoBox->Initialize(hub); },
        [](Hub& hub) { hub.stageActive->stashUI->Initialize(hub); },
        [](Hub& hub) { hub.mediumCurrency->Initialize(hub); },
        [](Hub& hub) { hub.premium->Initialize(hub); },
        [](Hub& hub) { hub.reimbursement->Initialize(hub); },
        [](Hub& hub) { hub.effects->Initialize(hub); },
        [](Hub& hub) { hub.cardController->Save(); },
    };
    for (const auto step : kRestartOrder) step(*this);

    gameState->isGameOver = false;
    if (!audioController().MusicPlaying()) audioController().StartMusic();
    SplashScreenFade::FadeOutScreen();
    UpdateContestantsOffline();
    onGameInit.Invoke();
    AppController()->LogSessionAction(SessionAction::Start, stageActive);
}

void GameController::HandleOldSaveGameConversions(std::string_view lastVersion) {
    if (lastVersion.empty()) return;
    const AppVersion version = AppVersion::FromVersionString(lastVersion);
    if (version.Major < 2 && version.Minor <= 11) OldSaveGameUpgrade::Upgrade_1_12_0(*stageController, saveGame());
    saveGame().Save();
}

void GameController::DetermineFirstTimePlaying() {
    constexpr std::string_view kKey = "FirstTimePlaying";
    if (saveGame().GetBool(kKey, true) && saveGame().ReadTimestamp(kLastTimeOnline, DateTime::Min()) == DateTime::Min())
        isFirstTimePlaying = true;
    saveGame().SetBool(kKey, false);
}

void GameController::LoadStage() {
    constexpr int kStageEventMask = 16;
    const std::string choices[] = {playerController->LoadStage(), playerController->CurrentStage(),
                                   std::string(StageController::kFirstStageID)};
    const std::string* id = std::find_if(std::begin(choices), std::end(choices) - 1,
                                         [&](const std::string& each) { return stageController->GetStage(each); });
    if (id != choices) DevLog::LogError(this, "There is no stage '{0}'; playing '{1}' instead", choices[0], *id);

    stageActive = stageController->ActivateLevel(*id);
    stageActive->Initialize(*this);
    platform::Get().publisherAnalytics.LogFirstEvent(
        kStageEventMask, fmt::format("{}_enter_{}", stageActive->StageName(), SplashScreenFade::LaunchLabel()));
}

void GameController::Load() {
    // The restart may have paid a wave's reward, which reading the record again would drop.
    mediumCurrency->Save();
    mediumCurrency->LoadData();
    premium->Load();
    if (premium->ShouldReimburse()) infoBox->PushReimbursement();

    int infosShown = preferences().GetInt("EnemyInfoShown");
    for (WaveInfo& info : gameSettings->listWaveInfo) {
        if (infosShown <= 0) break;
        info.Unlock(true);
        --infosShown;
    }

    isInfoView = false;
    stageActive->stashUI->UpdateMoney(stageActive->Money());
    economy->OnPremiumCurrencyChange();
    UpdateRouletteLevel();

    tutorialController->LoadTutorial();
    if (tutorialController->CompletedFirstSteps() && CurrentTutorial() == TutorialStage::PLAYING2 &&
        levelManager->DidEndWave())
        tutorialController->CheckPlacement2();

    CheckForReimbursement();
    reimbursement->LoadData();
    LoadBoostsAndOfflineEarnings();
}

void GameController::LoadBoostsAndOfflineEarnings() {
    BonusUIController& boostButtons = uiController->bonusUI();
    boostButtons.HandleLoad();
    ads->boosts.LoadBonusTimers();
    economy->CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    ads->boosts.RecalculateBonusTimers();
    economy->HandlePlayerEntryPopUps();
    ads->boosts.RecalculateMoneyBonusTimer();
    ads->boosts.RecalculateTowerBonusTimer();
    if (ads->boosts.timerBonusMoney > 0) boostButtons.StartMoneyBonusOnLoad(ads->boosts.timerBonusMoney);
    if (ads->boosts.timerBonusTowerSpeed > 0) boostButtons.StartTowerSpeedBonusOnLoad(ads->boosts.timerBonusTowerSpeed);
}

void GameController::CheckForReimbursement() {
    constexpr std::string_view kChecked = "ReimbursementIsland2";
    constexpr int kUnaffectedIslands = 5;
    if (!isFirstTimePlaying && !saveGame().HasKey(kChecked) && stageController->StagesVisited() > kUnaffectedIslands)
        ReimburseIsland2();
    saveGame().SetInt(kChecked, 1);
    // The chests that this start has queued must be stored together with the marks that they were given.
    playerController->Save();
    saveGame().Save();
}

void GameController::ReimburseIsland2() {
    playerController->AddLootboxName("Island2Recover");
}

void GameController::UpdateContestantsOffline() {
    if (tournament->CurrentTournamentState() != TournamentController::ActivityState::NotStarted)
        tournament->UpdateContestants();
}

}  // namespace game
