#include "engine/storage/Preferences.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/StageState.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyState.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/offers/OfferState.h"
#include "game/economy/offers/Purchaser.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubSavers.h"
#include "game/hub/app/AppController.h"
#include "game/persistence/SaveStatus.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/BaseRewardTrack.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/services/notifications/NotificationController.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialState.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

Task GameController::PeriodicalSaveGame() {
    for (;;) {
        co_await Seconds{gameSettings->saveInterval};
        // Saved now, a reward on its way would count as taken, and a kill would lose it.
        while (economy->HasWaitingGrants()) co_await NextFrame{};
        // Only the parts that changed since they last wrote: the others would write what the store already holds.
        SaveWithTimers(true);
    }
}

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

namespace {

// Each saver is asked with the one verb, Save, and handed the store to write into: a part of the hub by its field, or
// one that the hub reaches through a static by the function that gives it.
template <auto part>
void SavePart(GameController& hub, ISaveController& store) {
    if constexpr (std::is_member_object_pointer_v<decltype(part)>)
        (hub.*part)->Save(store);
    else
        part()->Save(store);
}

template <auto part>
void MarksOf(GameController& hub, SaveMarks& into) {
    if constexpr (std::is_member_object_pointer_v<decltype(part)>)
        (hub.*part)->AddSaveMarks(into);
    else
        part()->AddSaveMarks(into);
}

// The whole island: where its towers stand, then its record.
void SaveStage(GameController& hub, ISaveController& store) {
    hub.stageActive->Save(store, true);
}

void SaveAnalytics(GameController&, ISaveController& store) {
    Analytics::Save(store);
}

// The running version goes into the preferences once a run; the saves after that would write it again unchanged.
void SaveVersion(GameController& hub, ISaveController&) {
    BaseGameController::SaveLatestVersion(*hub.preferenceStore);
    hub.versionUnwritten = false;
}

void VersionMarks(GameController& hub, SaveMarks& into) {
    into.push_back(&hub.versionUnwritten);
}

}  // namespace

std::span<const HubSaver> HubSavers() {
    using Hub = GameController;
    static constexpr HubSaver kSavers[] = {
        {TournamentState::SAVE_Tournaments, &TypeOf<TournamentState>, &SavePart<&Hub::tournament>,
         &MarksOf<&Hub::tournament>},
        {TutorialState::SAVE_TutorialState, &TypeOf<TutorialState>, &SavePart<&Hub::tutorialController>,
         &MarksOf<&Hub::tutorialController>},
        {"the island's own", &TypeOf<StageState>, &SaveStage, nullptr},
        {PlayerController::SAVE_PlayerID, &TypeOf<PlayerController::PlayerState>, &SavePart<&Hub::playerController>,
         &MarksOf<&Hub::playerController>},
        {MediumCurrencyController::SAVE_MediumCurrency, &TypeOf<MediumCurrencyState>, &SavePart<&Hub::mediumCurrency>,
         &MarksOf<&Hub::mediumCurrency>},
        {PremiumCurrencyController::SAVE_PremiumCurrency, &TypeOf<PremiumCurrencyState>, &SavePart<&Hub::premium>,
         &MarksOf<&Hub::premium>},
        {CardController::SAVE_CardCollection, &TypeOf<OrderedMap<CardID, std::shared_ptr<CardData>>>,
         &SavePart<&Hub::cardController>, &MarksOf<&Hub::cardController>},
        {AchievementController::SAVE_AchievedStats, &TypeOf<AchievementController::AchieveState>,
         &SavePart<&Hub::achievements>, &MarksOf<&Hub::achievements>},
        {OfferState::SAVE_OfferState, &TypeOf<OfferState>, &SavePart<&Hub::offerController>,
         &MarksOf<&Hub::offerController>},
        {ReimbursementController::SAVE_Reimbursement, &TypeOf<ReimbursmentState>, &SavePart<&Hub::reimbursement>,
         &MarksOf<&Hub::reimbursement>},
        {Purchaser::SAVE_IAPEventStats, &TypeOf<Purchaser::IAPEventStats>, &SavePart<&Hub::purchaserIAP>,
         &MarksOf<&Hub::purchaserIAP>},
        {"the boost tracks' own", &TypeOf<BoosterRewardState>, &SavePart<&Hub::adRewards>, &MarksOf<&Hub::adRewards>},
        // The game time goes up every frame of play.
        {Analytics::SAVE_Analytics, &TypeOf<AnalyticsData>, &SaveAnalytics, nullptr},
        {"LatestAppVersion", nullptr, &SaveVersion, &VersionMarks},
    };
    return kSavers;
}

void GameController::Save() {
    SaveParts(false);
}

void GameController::SaveChanges() {
    SaveParts(true);
}

void GameController::SaveParts(bool onlyChanged) {
    if (!initialized || blockSavegame) return;
    if (!saveStore) PrepareSaving();
    // Each part writes its record into the stores, and then the stores are flushed, once for the whole save.
    const std::span<const HubSaver> savers = HubSavers();
    const bool marksKnown = saveMarks.size() == savers.size();
    for (std::size_t i = 0; i < savers.size(); ++i) {
        bool changed = !onlyChanged || !marksKnown || saveMarks[i].empty();
        for (std::size_t mark = 0; !changed && mark < saveMarks[i].size(); ++mark) changed = *saveMarks[i][mark];
        if (changed) savers[i].save(*this, *saveStore);
    }
    // As the application controller's Save: the preferences' flush waits for the end of the frame, so it carries
    // the text that the save store sets after it.
    if (saveStore != preferenceStore) preferenceStore->Save();
    saveStore->Save();
}

void GameController::PrepareSaving() {
    saveStore = &saveGame();
    preferenceStore = &preferences();
    saveMarks.clear();
    for (const HubSaver& saver : HubSavers()) {
        SaveMarks& marks = saveMarks.emplace_back();
        if (saver.marks) saver.marks(*this, marks);
    }
}

void GameController::SaveTimers() {
    if (WriteTimers()) preferenceStore->Save();
}

bool GameController::WriteTimers() {
    // In the background the timers were saved on the way there, and saving again would erase the absence.
    if (!initialized || blockSavegame || isInBackground) return false;
    if (!saveStore) PrepareSaving();
    Analytics::LogLastSeen(CurrentTime());
    ISaveController& stored = *preferenceStore;
    stored.SetFloat(Boosts::SAVE_MoneyBoostTime, ads->boosts.timerBonusMoney);
    stored.SetFloat(Boosts::SAVE_TowerSpeedBoostTime, ads->boosts.timerBonusTowerSpeed);
    stored.SetInt(Boosts::SAVE_MoneyBoostCounter, ads->boosts.countExtensionBonusMoney);
    stored.SetInt(Boosts::SAVE_TowerSpeedBoostCounter, ads->boosts.countExtensionBonusTowerSpeed);
    stored.SetFloat(Boosts::SAVE_EnemyBoostTime, ads->boosts.timerBonusEnemyHealth);
    WriteTimeLastSeen(*saveStore);
    return true;
}

void GameController::WriteTimeLastSeen(ISaveController& store) {
    const DateTime now = CurrentTime();
    store.WriteTimestamp(kLastTimeOnline, now);
    if (now > store.ReadTimestamp(kLatestTimeSeen, DateTime::Min())) store.WriteTimestamp(kLatestTimeSeen, now);
}

DateTime GameController::ReadTimeLastSeen() {
    const DateTime lastOnline = saveGame().ReadTimestamp(kLastTimeOnline, CurrentTime());
    return std::max(lastOnline, saveGame().ReadTimestamp(kLatestTimeSeen, lastOnline));
}

void GameController::SaveBeforeLeaving() {
    economy->DeliverWaitingGrants();
    SaveTimers();
    Save();
}

void GameController::OnAppPause(bool paused) {
    if (!gameState) return;
    if (!paused) {
        isInBackground = false;
        StartTask(Resume());
        return;
    }
    SaveBeforeLeaving();
    isInBackground = true;
    notifications->HandleApplicationPause();
    if (playerController->IsRunning()) AppController()->LogSessionAction(SessionAction::End, stageActive);
}

Task GameController::Resume() {
    while (IsGameOver()) co_await NextFrame{};
    if (!infoBox->ResourcedUI().IsLoaded(LazyScreens::GDPR)) checkForGDPR->Initialize(*this);
    towerDragging->CancelDragging();

    lastTimeOnlineTimestamp = ReadTimeLastSeen();
    HandleApplaunchAnalytics(false);
    ads->boosts.LoadBonusTimers();
    economy->CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    ads->boosts.RecalculateBonusTimers();
    AppController()->LogSessionAction(SessionAction::Start, stageActive);
    notifications->HandleApplicationUnPause();

    const double secondsAway = (CurrentTime() - lastTimeOnlineTimestamp).TotalSeconds();
    if (secondsAway >= gameSettings->Balance().secondsMinimumOffline) economy->HandlePlayerEntryPopUps();
    stageActive->HandleOfflineActions();
    UpdateContestantsOffline();
}

void GameController::OnCloseRequested() {
    if (!initialized) return;
    const Ref<QuitConfirmationUI> question = infoBox->quitConfirmation();
    // Closing it again, with the question before them, is the player's answer.
    if (question->IsRequestedOrVisible()) return;
    SaveBeforeLeaving();
    Preferences& stored = Engine::Current().GetPreferences();
    stored.WriteIfChanged();
    stored.WaitForWrites();
    if (!SaveStatus::FailureReason()) return;
    // The question in its unsaved form says why, and the game goes on unless the player quits all the same.
    Engine::Current().HoldQuit();
    question->ShowModal();
}

void GameController::OnAppQuit() {
    if (!initialized) return;
    SaveBeforeLeaving();
    RescheduleNotifications();
    notifications->HandleApplicationQuit();
    if (playerController->IsRunning()) AppController()->LogSessionAction(SessionAction::End, stageActive);
}

}  // namespace game
