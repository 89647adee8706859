/*
 * Runs the battle scene from one hub object: it starts and restarts the controllers in a fixed
 * order, steps them each frame and decides when progress is saved. Creation merely launches a task
 * that waits for the app controller; the task ends in ManualStart, which calls Restart, then Load,
 * and near its end sets `initialized`. Saving, closing and quitting do nothing while that flag is
 * false. From then on OnUpdate drives the frame, and leaving the scene, pausing and quitting go
 * through SaveBeforeLeaving. Start and resume both measure the player's absence from
 * `lastTimeOnlineTimestamp`, which they read back from the save.
 */
#include "game/hub/GameController.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/base/DevLog.h"
#include "game/base/developer/GetBuildInfo.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/settings/BoosterSettings.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/utility/AppVersion.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/stage/creeps/EffectsController.h"
#include "game/battle/stage/display/StageCamera.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/cards/allies/BoonController.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BonusButtonScript.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/currency/GlobalMoneyController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/offers/StarterPackButton.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/GotoScene.h"
#include "game/hub/app/SplashScreenFade.h"
#include "game/persistence/OldSaveGameUpgrade.h"
#include "game/persistence/SaveStatus.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/services/device/HapticController.h"
#include "game/services/device/InternetCheckScript.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/notifications/NotificationData.h"
#include "game/services/rating/RateUsController.h"
#include "game/services/remote/ABTestController.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialStage.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/BackKey.h"
#include "game/ui/hud/FoldOutMenuUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/input/QuorbleModule.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "game/ui/screens/TowerPickupUI.h"
#include "game/ui/screens/UIResourced.h"
#include "game/ui/text/LocalizationChange.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapButton.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/tournament/TournamentController.h"
#include "game/world/tournament/TournamentSettings.h"
#include "platform/Services.h"

namespace game {

REGISTER(GameController);

namespace {

constexpr std::string_view SAVE_CurrentLanguage = "currentLanguage";

// The stored flag makes this once per preferences store, not once per session. It is saved
// straight after the page opens, so that a kill soon afterwards does not bring the page back.
void ShowFollowUsPageOnce(ISaveController& preferences) {
    constexpr std::string_view SAVE_FollowUsShown = "Vaskel_Follow_Showed";
    if (preferences.GetInt(SAVE_FollowUsShown) != 0) return;
    platform::Get().pages.OpenFollowUsPage();
    preferences.SetInt(SAVE_FollowUsShown, 1);
    preferences.Save();
}
}  // namespace

// The owned parts receive a hub that is still being built, so their constructors must not use the
// plain members assigned in the body. The back key's lambda is fine, because it reads `ads` when
// it is called, not when it is made.
GameController::GameController()
    : ownedBlocker(std::make_unique<InteractionBlocker>(clock)),
      ownedDragging(std::make_unique<TowerDragging>(*this)),
      ownedAutoMerging(std::make_unique<AutoMerging>(*this)),
      ownedBackKey(std::make_unique<BackKey>(*this, [this] { return ads->IsWaitingForAd(); })),
      ownedEconomy(std::make_unique<Economy>(*this)),
      ownedAds(std::make_unique<Advertising>(*this, *this)) {
    // Ownership stays with the unique_ptrs. These members give the other controllers access to the
    // same objects, and must be assigned again if an owner is ever replaced.
    interactionBlocker = ownedBlocker.get();
    towerDragging = ownedDragging.get();
    autoMerging = ownedAutoMerging.get();
    backKey = ownedBackKey.get();
    economy = ownedEconomy.get();
    ads = ownedAds.get();
}

// Defaulted in this source, where the headers of the owned classes are included, because
// unique_ptr needs the complete type to delete its object.
GameController::~GameController() = default;

// If the scene holds two components of one kind, the field keeps the one visited last, yet both
// become restart listeners. `prefs` must be set before this runs, since the haptics controller
// receives it here.
void GameController::AdoptSceneParts() {
    // Every component of the scene is asked, so each is told by its own class, not by a cast through its bases.
    Engine::Current().GetWorld().SceneRoot().VisitComponents([this](Component& component) {
        if (auto* rateUs = Object::As<RateUsController>(component)) {
            rateUsController = rateUs;
            AddRestartListener(*rateUs);
        } else if (auto* haptics = Object::As<HapticController>(component)) {
            hapticController = haptics;
            haptics->preferences = prefs;
            AddRestartListener(*haptics);
        } else if (auto* rewards = Object::As<AdRewardsController>(component)) {
            AddRestartListener(*rewards);
            adRewards = rewards;
        }
    });
}

// The app controller is loaded first because the task started at the end polls for it. The scene's
// parts are adopted before that task starts, so the start-up code can count on them.
void GameController::OnCreate() {
    BaseAppController::LoadAppController();
    Analytics::LogContext();
    gameController = this;
    AdoptSceneParts();
    Engine::Current().onCloseRequested.AddListener(this, &GameController::OnCloseRequested);
    StartTask(WaitForAppController());
}

// Removes the listener added in OnCreate, so that the engine cannot call a hub that is gone. The
// scene can close before the app controller or its ad controller exists, so both are tested before
// use.
void GameController::OnDestroy() {
    Engine::Current().onCloseRequested.RemoveListener(this, &GameController::OnCloseRequested);
    if (BaseAppController::HasInstance() && AppController()->adController) adController().OnSceneExit();
}

Task GameController::WaitForAppController() {
    const auto appReady = [] { return BaseAppController::HasInstance() && AppController()->Initialized(); };
    // Never before the end of the frame that opened the battle: other controllers register with the hub when they
    // are created, which is after it. After a web page's loading screen the logo covers the launch's start whole,
    // so that start comes at the end of that frame, and the frame after it, the first of play, is the one it would
    // have had to itself. Otherwise, and for every later start, which no logo covers, it comes in the next frame,
    // where the logo, if any, begins to fade.
    if (Time::SplashSeenBefore() > 0 && SplashScreenFade::Covers()) {
        co_await EndOfFrame{};
        while (!appReady()) co_await NextFrame{};
    } else {
        co_await Until{appReady};
    }
    // From this line to the end of ManualStart nothing suspends, so no frame of play falls between
    // these steps.
    TrackFirstLaunch();
    // Shortcuts to parts held by the UI and level controllers. ManualStart and the restart steps
    // use them, so they must be set before ManualStart is called.
    inGameMenu = uiController->inGameMenu;
    towers = levelManager->towers;
    enemies = levelManager->enemies;
    bullets = levelManager->bullets;
    attachers = levelManager->attachers;
    RestoreLanguage();
    // Initialize goes first because the next line passes chosenCohort to the settings, and
    // ManualStart then reads its boost timers from those settings and copies the cohort into the
    // game state.
    abTestController->Initialize(*this);
    gameSettings->Init(abTestController->chosenCohort);
    ManualStart();
}

// HasKey tells a first start from a later one. With no stored choice the system's language is
// written as the choice, and the next start then finds the key and applies it; "English" is just
// the fallback passed to GetString.
void GameController::RestoreLanguage() {
    localizationChange->Initialize(*this);
    if (preferences().HasKey(SAVE_CurrentLanguage))
        localizationChange->ChangeLanguage(preferences().GetString(SAVE_CurrentLanguage, "English"));
    else
        SaveCurrentLanguage(platform::Get().app.systemLanguage);
}

void GameController::SaveCurrentLanguage(std::string_view language) {
    preferences().SetString(SAVE_CurrentLanguage, language);
}

// `initialized` stays false until near the end, so the Save at the top of Restart does nothing on
// this first pass. Without that, controllers that have not read their records yet could write
// their starting values over the player's progress.
void GameController::ManualStart() {
    const BoosterSettings& boosts = *gameSettings->adSettings->boostTimersUsed;
    ads->boosts.timerLimitBonusMoney = BoosterSettings::Limit(boosts.lengthBonusMoney);
    ads->boosts.timerLimitBonusTowerSpeed = BoosterSettings::Limit(boosts.lengthBonusTowerSpeed);

    // The new state counts as game over until Restart has run its steps. From this point
    // OnAppPause finds a game state and handles pauses, and a Resume that comes too early waits
    // for the mark to be cleared.
    gameState = GameState{};
    gameState->isGameOver = true;
    gameState->cohort = abTestController->chosenCohort;
    Analytics::Initialize(save, prefs);
    AppController()->AttachGameController(*this);
    adController().Initialize(*this);
    infoBox->Show();
    UnlockFirstTower();
    Engine::Current().keepScreenAwake = true;

    Analytics::LogLastSeen(CurrentTime());
    // Read before Load, which counts offline earnings from it, and before the launch analytics,
    // which report it as the end of the previous session.
    lastTimeOnlineTimestamp = ReadTimeLastSeen();
    HandleApplaunchAnalytics(true);
    // Passing false keeps the state built above together with its cohort; true would replace it
    // with a fresh one.
    Restart(false);

    // Wipes the marks left in the settings by an earlier battle in the same run. Load then unlocks
    // as many entries again as the preferences count.
    for (WaveInfo& info : gameSettings->listWaveInfo) info.shownInfo = info.isUnlocked = false;
    didShowMergeInfo = preferences().GetBool(SAVE_ShownMergeInfo);
    if (!didShowMergeInfo) ResetMergeInfoTimer();
    Load();

    ShowUnlockedBoostButtons();
    ads->HideWaitForAdScreen(true);
    didShowTowerPickupInfo = preferences().GetBool(TowerPickupUI::SAVE_ShownTowerPickupInfo);
    Analytics::LogGemCount();
    if (worldSetup->HasNewlyUnlockedStage(saveGame())) inGameMenu->topUI->worldMapButton->ShowNewlyUnlocked();
    StartTask(PeriodicalSaveGame());
    gameCamera->Initialize(*this);
    // From here SaveParts and WriteTimers do their work. Load must be finished by now, as saving
    // before it would write a record that has been read just in part.
    initialized = true;
    // CheckForReimbursement, reached through Load, raises this flag when the logo still covers the
    // start. Reading it also clears it, so the chests are written once.
    if (std::exchange(saveQueuedAsTheStartEnds, false)) SaveQueuedLootboxes();
}

// Beyond the first stage the boosts are unlocked at once. On the first stage the player must have
// completed the first steps and cleared enough waves: with waveUnlockBoosters at 10, nine cleared
// waves hide both buttons and ten leave them. The function hides buttons but does not show them.
void GameController::ShowUnlockedBoostButtons() {
    const bool unlocked = !stageActive->IsFirstStage() ||
                          (tutorialController->CompletedFirstSteps() &&
                           achievements->CountWavesCleared() >= gameSettings->adSettings->waveUnlockBoosters);
    ads->boosts.didShowBonusMoney = ads->boosts.didShowBonusTowerSpeed = unlocked;
    if (unlocked) return;
    uiController->bonusUI().bonusMoney->Hide();
    uiController->bonusUI().bonusTowerSpeed->Hide();
}

// A start forces a new session, while a resume opens one just when the absence exceeds the
// timeout. With a timeout of 30 minutes, a return after exactly 30 continues the old session and
// one after 31 starts a new one. The launch counter goes up for new sessions alone.
void GameController::HandleApplaunchAnalytics(bool forceNewSession) {
    const DateTime now = CurrentTime();
    if (!forceNewSession && (now - lastTimeOnlineTimestamp).TotalMinutes() <= gameSettings->analytics->sessionTimeout)
        return;
    Analytics::HandleApplaunch(preferences().IncrementCounter(SAVE_LaunchCount), now, lastTimeOnlineTimestamp);
}

void GameController::Restart(bool resetState) {
    // Every controller is about to read its record again.
    Save();
    // Cleared before the steps below run, so the Invoke at the end reaches just the listeners
    // added since. Otherwise a controller that subscribes on each restart would be called twice
    // after the second one.
    onGameInit.RemoveAllListeners();
    AppController()->SetCurrentScene();
    inputModule->Initialize(*interactionBlocker);
    interactionBlocker->Initialize(*this);
    AddOnePlay();
    if (resetState) {
        gameState = GameState{};
        if (const auto forced = ABTestController::OverriddenCohort()) gameState->cohort = *forced;
    }

    // Each step may use what the steps before it set up: the lessons come first, the stage to play after the
    // islands and the money, the screens after the stage, and the stores that the screens show last.
    using Hub = GameController;
    // Lambdas without captures convert to plain function pointers, which lets the table be static
    // and constexpr; that is why each step takes the hub as a parameter. A new step belongs after
    // whatever it reads: LoadStage, for instance, asks both playerController and stageController,
    // and the stash UI step needs the stage that LoadStage made active.
    static constexpr void (*kRestartOrder[])(Hub&) = {
        [](Hub& hub) { hub.tutorialController->Initialize(hub); },
        [](Hub& hub) { hub.HandleOldSaveGameConversions(preferences().GetString(SAVE_LatestAppVersion)); },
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
    // Done anew on each restart, after the steps. The saving functions prepare the writer
    // themselves just when they find it unprepared.
    PrepareSaving();

    // Cleared after all the steps, because a Resume waiting on it goes on to use the stage, the
    // boosts and the notifications that they set up.
    gameState->isGameOver = false;
    if (!audioController().MusicPlaying()) audioController().StartMusic();
    SplashScreenFade::FadeOutScreen();
    UpdateContestantsOffline();
    onGameInit.Invoke();
    AppController()->LogSessionAction(SessionAction::Start, stageActive);
}

// Runs near the start of the restart order, so that the card, tower and stage controllers read the
// converted record. Version 1.11 has Major 1 and Minor 11 and is upgraded, 1.12 and 2.3 are not,
// and an empty string means that no earlier version is on record and nothing needs converting.
void GameController::HandleOldSaveGameConversions(std::string_view lastVersion) {
    if (lastVersion.empty()) return;
    const AppVersion version = AppVersion::FromVersionString(lastVersion);
    if (version.Major < 2 && version.Minor <= 11) OldSaveGameUpgrade::Upgrade_1_12_0(*stageController, saveGame());
    saveGame().Save();
}

// Both signs must agree: a missing flag reads as true, but a stored last-online time shows that
// the player has been here before. The flag is then written as false, yet isFirstTimePlaying is
// not reset here, so it survives a restart within the same run and CheckForReimbursement can still
// rely on it.
void GameController::DetermineFirstTimePlaying() {
    constexpr std::string_view SAVE_FirstTimePlaying = "FirstTimePlaying";
    if (saveGame().GetBool(SAVE_FirstTimePlaying, true) &&
        saveGame().ReadTimestamp(SAVE_LastTimeOnline, DateTime::Min()) == DateTime::Min())
        isFirstTimePlaying = true;
    saveGame().SetBool(SAVE_FirstTimePlaying, false);
}

void GameController::LoadStage() {
    constexpr int kStageEventMask = 16;
    const std::string choices[] = {playerController->LoadStage(), playerController->CurrentStage(),
                                   std::string(StageController::kFirstStageID)};
    // The search leaves out the last choice, so a miss yields a pointer to that very element, the
    // first stage, and never one past the array. If the stage to load is unknown but the current
    // stage exists, `id` points at choices[1]; if neither exists, at choices[2].
    const std::string* id = std::find_if(std::begin(choices), std::end(choices) - 1,
                                         [&](const std::string& each) { return stageController->HasStage(each); });
    // `choices` decays to the address of its first element, so the test asks whether anything but
    // the wanted stage was picked.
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

    // The preferences hold a count, not a list: 3 unlocks the first three entries of listWaveInfo.
    // The order of that list therefore matters to existing players. A count larger than the list
    // simply unlocks all of it.
    int infosShown = preferences().GetInt(LevelManagerScript::SAVE_EnemyInfoShown);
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

// Offline earnings are worked out between loading the boost timers and recalculating them, so they
// see the timers as they were stored. Resume keeps the same order, and a change to one should be
// made in the other.
void GameController::LoadBoostsAndOfflineEarnings() {
    BonusUIController& boostButtons = uiController->bonusUI();
    boostButtons.HandleLoad();
    ads->boosts.LoadBonusTimers();
    economy->CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    ads->boosts.RecalculateBonusTimers();
    economy->HandlePlayerEntryPopUps();
    ads->boosts.RecalculateMoneyBonusTimer();
    ads->boosts.RecalculateTowerBonusTimer();
    // Tested after all the recalculations, so a boost that is down to zero by then is not started
    // again on its button.
    if (ads->boosts.timerBonusMoney > 0) boostButtons.StartMoneyBonusOnLoad(ads->boosts.timerBonusMoney);
    if (ads->boosts.timerBonusTowerSpeed > 0) boostButtons.StartTowerSpeedBonusOnLoad(ads->boosts.timerBonusTowerSpeed);
}

// The chest goes to a returning player whose record has no mark yet and who has visited more than
// five stages: six qualifies, five does not. The mark is set whatever the outcome, so the question
// is settled once per record, and a player who reaches the sixth stage later receives nothing.
void GameController::CheckForReimbursement() {
    constexpr std::string_view SAVE_ReimbursementIsland2 = "ReimbursementIsland2";
    constexpr int kUnaffectedIslands = 5;
    if (!isFirstTimePlaying && !saveGame().HasKey(SAVE_ReimbursementIsland2) &&
        stageController->StagesVisited() > kUnaffectedIslands)
        ReimburseIsland2();
    saveGame().SetInt(SAVE_ReimbursementIsland2, 1);
    // The chests that this start has queued must be stored together with the marks that they were given. Both are
    // written at the start of the next frame, which keeps encoding the whole save out of the start's long frame;
    // but where the logo still covers the start's frame whole, the next is the first frame of play, and they are
    // written as the start ends.
    if (SplashScreenFade::Covers())
        saveQueuedAsTheStartEnds = true;
    else
        CallNextFrame("SaveQueuedLootboxes", {this, &GameController::SaveQueuedLootboxes});
}

// The player's record takes in the queued chests first and the store is saved second; the other
// way round, the chests would miss this write. It calls the two directly and does not pass the
// checks in SaveParts.
void GameController::SaveQueuedLootboxes() {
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

// The frame's step.

void GameController::OnUpdate() {
    // This step and the next two come before the running test, so calls put off to a later frame,
    // the interaction blocker and the wait for an ad go on while the game is not running.
    HandleDelayedCalls();
    interactionBlocker->HandleUpdate();
    if (BaseAppController::HasInstance()) ads->UpdateWaitForAd();
    if (IsNotRunning()) return;

    UpdateWhileRunning();
    // An open info view stops the battle alone; input, ads, offers and the tournament have already
    // had their step.
    if (!isInfoView) UpdateBattle();
}

void GameController::UpdateWhileRunning() {
    const float seconds = Time::Delta();
    // Moves along with each running frame. To measure an absence, Resume first replaces it with
    // the stored time.
    lastTimeOnlineTimestamp = CurrentTime();
    tournament->HandleUpdate();
    stageActive->HandleTutorial();
    premium->HandleUpdate();
    UpdateLootUnboxing();

    stageActive->spots->RecalcUnlocked(false);
    // Comes after RecalcUnlocked, so that a premium spot which the recalculation might show is
    // hidden again within the same frame.
    for (const Ref<TowerLocationScript>& spot : stageActive->spots->spotsTowerPremium) spot->Hide();

    ads->Update(seconds);

    UpdateInput();
    adController().HandleGameTime(seconds);
    Analytics::LogGameTime(seconds);
    offerController->HandleUpdate();
}

void GameController::UpdateLootUnboxing() {
    // A lootbox rolled now is saved before any of its cards can be seen, or leaving would be a free reroll.
    if (infoBox->lootboxOpen()->OpenWhenDue()) SaveChanges();
}

void GameController::UpdateInput() {
    backKey->HandleBackButton();
    towerDragging->HandlePress();
}

void GameController::UpdateBattle() {
    StarterPackButton& offerButton = *inGameMenu->starterPackButton;
    if (!offerButton.IsVisible() && offerController->IsOfferActive()) offerButton.ShowButton();

    // A tutorial stops the game clock and its listeners, while the level and the stage below still
    // take their step.
    if (!tutorialController->IsTutorial()) {
        gameState->gameTime += Time::Delta();
        onGameTime.Invoke(GameTime());
    }
    levelManager->HandleUpdate();
    if (stageActive) stageActive->HandleUpdate();
}

// Leaving for another scene.

void GameController::OpenWorldMap() {
    // The IsLoading test also makes a second press harmless: without it, each press would save
    // again and ask for another scene change.
    if (IsNotRunning() || !BaseAppController::HasInstance() || ads->IsWaitingForAd() || goToScene->IsLoading()) return;
    SaveBeforeLeaving();
    Analytics::LogOpenWorldmap();
    LeaveFor("WorldMap");
}

// The tournament's start and end moments both still count as inside it. There may be no current
// tournament, and its stage type may have no stage in the settings; either leaves `stage` null and
// the player where they are.
void GameController::MoveToEventStage() {
    const DateTime now = CurrentTime();
    if (Cohort() != CohortType::StageTournament || now < tournament->TimeStart() || now > tournament->TimeEnd() ||
        goToScene->IsLoading())
        return;
    const auto& running = tournament->CurrentTournament();
    const std::string* stage = running ? gameSettings->tournaments->GetEventStageName(running->StageType()) : nullptr;
    if (!stage) return;
    // Set before the save, so that the reloaded battle scene can find the event stage in the
    // player's record when LoadStage asks for the stage to load.
    playerController->SetEventStage(*stage);
    SaveBeforeLeaving();
    // Lowered after the save, which needs it true. From now on this hub writes nothing more
    // through SaveParts or WriteTimers, and the next scene's hub goes through its own start.
    initialized = false;
    LeaveFor("MainGame");
}

void GameController::LeaveFor(std::string scene) {
    if (gameSettings->useLoadingScreen) AppController()->ShowLoadingScreen();
    goToScene->GotoAsync(std::move(scene));
}

// The hub's own answers and the operations it keeps for content and the stage.

void GameController::UpdateStageID() {
    WorldMapButton& button = *inGameMenu->topUI->worldMapButton;
    // Both displays count from one: a player with two tournaments behind them sees event level 3,
    // and a stage with order ID 0 shows as level 1.
    if (stageActive->IsEventStage())
        button.SetEventLevel(static_cast<int>(playerController->TournamentsPlayed() + 1));
    else
        button.SetLevel(worldSetup->GetOrderIDByStage(stageActive->StageName()) + 1);
}

void GameController::UpdateRouletteLevel() {
    stageActive->UpdateUI_RouletteLevel();
}

int GameController::LevelRoulette() const {
    return stageActive->LevelRoulette();
}

int GameController::invasionCurrent() const {
    return stageActive->Invasion();
}

float GameController::difficultyCurrent() const {
    return stageActive->Difficulty();
}

// Asks the player's record and not stageActive, which may be an event stage.
int GameController::CurrentNormalStageNumber() const {
    return StageScript::GetStageNumber(playerController->CurrentStage());
}

void GameController::RestartInvasion() {
    stageActive->RestartInvasion();
    inGameMenu->topUI->UpdateWaveGroupsActiveness();
}

// Whether this was a boss wave must be read before ClearWave, which may move the stage on. The
// follow page is tested afterwards, so it belongs to the moment when the first stage's wave number
// stands at 15 after clearing. The next wave is prepared last, from the updated stage.
void GameController::ForceWave() {
    constexpr int kFollowUsWave = 15;
    const bool wasBossWave = stageActive->IsBossWave();
    stageActive->ClearWave();
    rateUsController->HandleRateUs();
    if (!stageActive->IsEventStage() && stageActive->StageNumber() == 1 && stageActive->Wave() == kFollowUsWave)
        ShowFollowUsPageOnce(preferences());
    if (!wasBossWave) inGameMenu->topUI->UpdateWaveGroupsActiveness();
    levelManager->PrepareNewWave();
}

void GameController::UnlockFirstTower() {
    if (towerStateController->towerStates.empty()) return Log::Info("ISSUE");
    towerStateController->SetFirstUnlocked(true);
}

// The test for an empty list has to stay first, as calling front() on an empty vector is
// undefined.
bool GameController::DidUnlockFirstTower() const {
    return !towerStateController->towerStates.empty() && towerStateController->towerStates.front().isUnlocked;
}

// The result follows the order of towerStates, not that of the cards. If two available cards share
// the type of an unlocked state, both are returned. The pointers share ownership with
// cardController, so changing a returned setup changes its card.
std::vector<std::shared_ptr<TowerSetup>> GameController::GetUnlockedTowers() const {
    std::vector<std::shared_ptr<TowerSetup>> unlocked;
    for (const auto& state : towerStateController->towerStates)
        for (const std::shared_ptr<TowerSetup>& card : cardController->availableTowerCards)
            if (state.isUnlocked && card->type == state.type) unlocked.push_back(card);
    return unlocked;
}

// Refers to the active stage's own list, so a caller that needs the spots beyond a stage change
// must copy them.
const std::vector<Ref<TowerLocationScript>>& GameController::GetUnlockedTowerSpots() const {
    return stageActive->spots->unlockedSpotsAll;
}

// Works on a copy, because erase_if on the stage's list would remove its ordinary spots for good.
std::vector<Ref<TowerLocationScript>> GameController::GetPremiumSpots() const {
    std::vector<Ref<TowerLocationScript>> spots = stageActive->spots->spotsTowerAll;
    std::erase_if(spots, [](const Ref<TowerLocationScript>& spot) { return !spot->isPremium; });
    return spots;
}

std::vector<Ref<TowerLocationScript>> GameController::GetAvailableStashSpots() const {
    return stageActive->spots->GetAvailableStashSpots();
}

void GameController::SaveTowerSetup() {
    stageActive->SaveTowerSetup();
}

void GameController::ResetMergeInfoTimer() {
    timeLeftBeforePushingMergeInfo = gameSettings->timerMergeInfo;
}

void GameController::ShownMergeInfo() {
    didShowMergeInfo = true;
    preferences().SetBool(SAVE_ShownMergeInfo, true);
}

// Each mark is cleared before its handler runs, so a handler that raises it again has that change
// kept for the next call. The list of upgraded towers is emptied in the same way, so no upgrade is
// handled twice. value() throws when there is no game state yet.
void GameController::HandleCollectionUpdates() {
    GameState& state = gameState.value();
    if (std::exchange(state.isStashDirty, false)) stageActive->HandleStashLevelUnlocks(false);
    if (std::exchange(state.isRouletteDirty, false)) stageActive->HandleRouletteLevel(RouletteUpgradeSource::Normal);
    cardController->Save();
    towers->UpdateTowerTypes();
    if (!state.gachaUpgradedTowers.empty())
        stageActive->HandleGachaUpgrading(std::exchange(state.gachaUpgradedTowers, {}));
}

void GameController::ClaimUnlockedResults() {
    tutorialController->HandleUnlockedTutorials();
}

bool GameController::HasLootboxToOpen() const {
    return playerController->HasLootboxToOpen();
}

Ref<CardEffectsController> GameController::cardEffects() const {
    return infoBox->collectionUI()->cardEffects;
}

// Every tower, bullet and attacher asks this each frame, and the answer can change between two of them, so it is
// worked out each time: from flags read in place, without a call on the way.
inline bool GameController::IsHeld() const {
    // The app controller and its ad controller are used without a null test, so both must exist
    // before anyone asks. The menu and the stage are tested because the start sets them later.
    return isInfoView || IsPaused() || ads->IsWaitingForRequestedAd() ||
           BaseAppController::Instance()->adController->IsWaitingForAd() ||
           (inGameMenu && inGameMenu->foldOutMenu->IsVisible()) || (stageActive && stageActive->IsCompletingRound());
}

bool GameController::GameOnHold() const {
    return IsHeld();
}

bool GameController::GameOnHoldOrTutorial() const {
    return IsHeld() || tutorialController->IsTutorial();
}

// The fold-out menu and the consent question cover everything. Otherwise just the top popup
// counts: an object inside it is free, while one in a lower popup, or in none, is covered. With no
// popup open nothing is covered.
bool GameController::IsCoveredByOverlay(const Object& object) const {
    if (IsFoldOutOpened() || (checkForGDPR && checkForGDPR->IsAsking())) return true;
    const Ref<InfoPopup> top = infoBox ? infoBox->infoStack : nullptr;
    return top && object.GetComponentInParent<InfoPopup>() != top;
}

bool GameController::IsFoldOutOpened() const {
    return inGameMenu && inGameMenu->foldOutMenu->IsVisible();
}

bool GameController::CanPushInfo() const {
    return stageActive && stageActive->delayInfo <= 0;
}

TutorialStage GameController::CurrentTutorial() const {
    return tutorialController->CurrentTutorial();
}

// AdoptSceneParts sets hapticController when the scene has such a component, hence the null test.
// HapticFeedback and HapticToggled do not repeat it, so their callers need to know that the
// controller exists.
bool GameController::HasHapticFeedback() const {
    return hapticController && hapticController->IsSupported();
}

void GameController::HapticFeedback(game::HapticFeedback setting) {
    hapticController->Feedback(setting);
}

void GameController::HapticToggled(bool state) {
    hapticController->SetHapticEnabled(state);
}

// The hub's part in notifications: which reminders are due and when, and when to ask for permission.

void GameController::RescheduleNotifications() {
    if (IsNotRunning() || !notifications->IsInitializedAndEnabled()) return;
    using enum CustomNotificationID;
    const NotificationData& settings = *gameSettings->notifications;

    // A reminder that is not due is given no time to wait, which only cancels it.
    const auto remind = [this, now = NotificationTimeNow()](CustomNotificationID kind, TimeSpan wait) {
        // Clearing first lets a new reminder replace the old one of its kind, so repeated calls do
        // not pile up. `now` was captured once, so all the waits count from the same moment.
        notifications->ClearNotifications(kind);
        if (wait <= TimeSpan::Zero()) return;
        NotificationCustomData data;
        data.SetTypeAndID(kind, 0);
        notifications->ScheduleNotification(now + wait, *gameSettings->notifications->Find(kind), data);
    };

    remind(InactivityReminder, settings.comeBackDays);
    if (premium->IsRunning()) {
        const bool isNewPlayer = CurrentTutorial() <= TutorialStage::OPENINGLOOTBOX1;
        // Players past the first lootbox tutorial get a zero wait, which cancels the reminder.
        // While `premium` is not running its end time is not asked for, and an earlier reminder is
        // left alone.
        remind(FreeLootbox, isNewPlayer ? premium->GetDailyDealEndTime() - CurrentTime() : TimeSpan());
    }
    const bool hasStarterPack =
        offerController->IsOfferActive() && offerController->CurrentOffer() == IAP_OfferID::StarterPack;
    const TimeSpan offerLeft = hasStarterPack ? offerController->offerEnd - CurrentTime() : TimeSpan();
    // The reminder comes stagePacksLastTime before the offer ends: with five hours left and a
    // setting of two, it is due in three. With one hour left, or no starter pack on offer, the
    // difference is not positive and the reminder is cancelled.
    remind(StagePacks, offerLeft - settings.stagePacksLastTime);
    remind(MoneyBooster, TimeSpan::FromSeconds(ads->boosts.timerBonusMoney));
    remind(OfflineEarningCap, settings.offlineEarningsCapTime);
}

// The next gift time is calculated at once, whether or not the permission question is opened, so
// an unanswered question does not delay the next gift.
void GameController::OnFreeLootbox(const LootboxDefinition& chest) {
    if (chest.isTimed && notifications->ShouldAskForPermission()) {
        // Lowered while the question is open. Both callbacks must lead to OnPermissionAnswered,
        // which raises it again for either answer.
        IsCanShowTuto = false;
        infoBox->RequestPermission({this, [this] { OnPermissionAnswered(true); }},
                                   {this, [this] { OnPermissionAnswered(false); }});
    }
    premium->CalculateNextGiftTime();
}

void GameController::OnPermissionAnswered(bool agreed) {
    agreed ? notifications->RequestPermission() : notifications->SetRequestTimestamps(false);
    IsCanShowTuto = true;
    platform::Get().publisherAnalytics.LogEvent(Analytics::kProgressDestination, "push", agreed ? "yes" : "no");
}

// Saving: the hub decides when, and its save writer writes.

Task GameController::PeriodicalSaveGame() {
    // The wait comes first, so the first periodic save is a full interval after the start. The
    // interval is read from the settings on each round, so a changed value counts from the next
    // wait.
    for (;;) {
        co_await Seconds{gameSettings->saveInterval};
        // Saved now, a reward on its way would count as taken, and a kill would lose it.
        while (economy->HasWaitingGrants()) co_await NextFrame{};
        // Only the parts that changed since they last wrote: the others would write what the store already holds.
        SaveWithTimers(true);
    }
}

// Writes all parts, not just the changed ones. If no grant is waiting the loop does not suspend,
// and the save follows directly.
Task GameController::SaveBoostsSoon() {
    while (economy->HasWaitingGrants()) co_await NextFrame{};
    SaveWithTimers(false);
}

void GameController::SaveWithTimers(bool onlyChanged) {
    // One failed save must not end the saving. The timers go too, so that a crash neither takes back a boost
    // nor pays for the time spent playing as time away.
    try {
        SaveTimers();
        SaveParts(onlyChanged);
    } catch (const std::exception& error) {
        Log::Unhandled(error);
    }
}

void GameController::SaveBoosts() {
    // A boost the player watched a video for is stored with the frame that starts it, as a kill before the next
    // periodic save would lose it.
    StartTask(SaveBoostsSoon());
}

void GameController::Save() {
    SaveParts(false);
}

void GameController::SaveChanges() {
    SaveParts(true);
}

void GameController::SaveParts(bool onlyChanged) {
    // Save and SaveChanges both end here, so these two flags hold back each of them. WriteTimers
    // tests the same flags itself, because it does not come this way.
    if (!initialized || blockSavegame) return;
    if (!saving.IsPrepared()) PrepareSaving();
    saving.Save(*this, onlyChanged);
}

void GameController::PrepareSaving() {
    saving.Prepare(*this, saveGame(), preferences());
}

void GameController::SaveTimers() {
    if (WriteTimers()) saving.FlushPreferences();
}

// The result tells SaveTimers whether there is anything to flush, so a refused write causes no
// needless disk work.
bool GameController::WriteTimers() {
    // In the background the timers were saved on the way there, and saving again would erase the absence.
    if (!initialized || blockSavegame || isInBackground) return false;
    if (!saving.IsPrepared()) PrepareSaving();
    saving.WriteTimers(ads->boosts);
    return true;
}

void GameController::WriteTimeLastSeen(ISaveController& store) {
    SaveWriter::WriteTimeLastSeen(store);
}

// The later of the two stored times wins: last online at 10:00 and latest seen at 10:05 gives
// 10:05. If the second is missing it falls back to the first, and if both are missing the current
// time is used, so a new player has no absence to be paid for.
DateTime GameController::ReadTimeLastSeen() {
    const DateTime lastOnline = saveGame().ReadTimestamp(SAVE_LastTimeOnline, CurrentTime());
    return std::max(lastOnline, saveGame().ReadTimestamp(SAVE_LatestTimeSeen, lastOnline));
}

// Waiting grants are delivered first so that the save includes them; the periodic save can wait
// for them instead, but here there may be no later frame. OnAppPause must call this before it sets
// isInBackground, or the timers would be refused.
void GameController::SaveBeforeLeaving() {
    economy->DeliverWaitingGrants();
    SaveTimers();
    Save();
}

void GameController::OnAppPause(bool paused) {
    // Before ManualStart has made a game state there is nothing to save, and no absence to work
    // out on return.
    if (!gameState) return;
    if (!paused) {
        isInBackground = false;
        StartTask(Resume());
        return;
    }
    SaveBeforeLeaving();
    // Set after the save, because WriteTimers refuses to write while it is true. The stored time
    // then stays at the moment of leaving until the player returns.
    isInBackground = true;
    notifications->HandleApplicationPause();
    if (playerController->IsRunning()) AppController()->LogSessionAction(SessionAction::End, stageActive);
}

// A task and not a plain call, because the app can return while the start is still under way; it
// then waits until Restart has cleared the game-over mark.
Task GameController::Resume() {
    while (IsGameOver()) co_await NextFrame{};
    if (!infoBox->ResourcedUI().IsLoaded(LazyScreens::GDPR)) checkForGDPR->Initialize(*this);
    // A tower held when the app went away may never get its release, so the drag is ended here.
    towerDragging->CancelDragging();

    // Must come before the analytics and the earnings below, as both measure the absence from it.
    lastTimeOnlineTimestamp = ReadTimeLastSeen();
    HandleApplaunchAnalytics(false);
    ads->boosts.LoadBonusTimers();
    economy->CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    ads->boosts.RecalculateBonusTimers();
    AppController()->LogSessionAction(SessionAction::Start, stageActive);
    notifications->HandleApplicationUnPause();

    const double secondsAway = (CurrentTime() - lastTimeOnlineTimestamp).TotalSeconds();
    // A short absence still has its earnings worked out above; just the pop-ups are skipped. With
    // a minimum of 60 seconds, 59 seconds away shows none and 60 shows them.
    if (secondsAway >= gameSettings->Balance().secondsMinimumOffline) economy->HandlePlayerEntryPopUps();
    stageActive->HandleOfflineActions();
    UpdateContestantsOffline();
}

// Saves and then checks that the save reached the disk. If it did, the function returns without
// holding the quit and the game closes; if it failed, the quit is held and the question is shown.
// Before the start has finished there is nothing to save, so closing goes ahead.
void GameController::OnCloseRequested() {
    if (!initialized) return;
    const Ref<QuitConfirmationUI> question = infoBox->quitConfirmation();
    // Closing it again, with the question before them, is the player's answer.
    if (question->IsRequestedOrVisible()) return;
    SaveBeforeLeaving();
    Preferences& stored = Engine::Current().GetPreferences();
    stored.WriteIfChanged();
    // Blocks until the write is done, so that the failure reason read next tells of this save and
    // not of an earlier one.
    stored.WaitForWrites();
    if (!SaveStatus::FailureReason()) return;
    // The question in its unsaved form says why, and the game goes on unless the player quits all the same.
    Engine::Current().HoldQuit();
    question->ShowModal();
}

// Saves again even if OnCloseRequested has just done so, since a quit need not come through it.
// When the app is ended from the background, the timers are left as the pause stored them, because
// WriteTimers refuses while isInBackground is set.
void GameController::OnAppQuit() {
    if (!initialized) return;
    SaveBeforeLeaving();
    // The reminders are worked out before the notification controller handles the quit, while the
    // boosts and the offer can still be asked for their remaining time.
    RescheduleNotifications();
    notifications->HandleApplicationQuit();
    if (playerController->IsRunning()) AppController()->LogSessionAction(SessionAction::End, stageActive);
}

}  // namespace game
