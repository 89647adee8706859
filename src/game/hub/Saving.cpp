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
        SaveWithTimers();
    }
}

Task GameController::SaveBoostsSoon() {
    while (economy->HasWaitingGrants()) co_await NextFrame{};
    SaveWithTimers();
}

void GameController::SaveWithTimers() {
    // One failed save must not end the saving. The timers go too, so that a crash neither takes back a boost
    // nor pays for the time spent playing as time away.
    Log::Guarded([this] {
        SaveTimers();
        Save();
    });
}

void GameController::SaveBoosts() {
    // A boost the player watched a video for is stored with the frame that starts it, as a kill before the next
    // periodic save would lose it.
    StartTask(SaveBoostsSoon());
}

namespace {

// Each saver is asked with the one verb, Save: a part of the hub by its field, or one that the hub reaches through a
// static, by the function that gives it or that saves it.
template <auto part>
void SavePart(GameController& hub) {
    if constexpr (std::is_member_object_pointer_v<decltype(part)>)
        (hub.*part)->Save();
    else if constexpr (std::is_void_v<decltype(part())>)
        part();
    else
        part()->Save();
}

}  // namespace

std::span<const HubSaver> HubSavers() {
    using Hub = GameController;
    static constexpr HubSaver kSavers[] = {
        {TournamentState::SAVE_Tournaments, &TypeOf<TournamentState>, &SavePart<&Hub::tournament>},
        {TutorialState::SAVE_TutorialState, &TypeOf<TutorialState>, &SavePart<&Hub::tutorialController>},
        {"the island's own", &TypeOf<StageState>, &SavePart<&Hub::stageActive>},
        {PlayerController::SAVE_PlayerID, &TypeOf<PlayerController::PlayerState>, &SavePart<&Hub::playerController>},
        {MediumCurrencyController::SAVE_MediumCurrency, &TypeOf<MediumCurrencyState>, &SavePart<&Hub::mediumCurrency>},
        {PremiumCurrencyController::SAVE_PremiumCurrency, &TypeOf<PremiumCurrencyState>, &SavePart<&Hub::premium>},
        {CardController::SAVE_CardCollection, &TypeOf<OrderedMap<CardID, std::shared_ptr<CardData>>>,
         &SavePart<&Hub::cardController>},
        {AchievementController::SAVE_AchievedStats, &TypeOf<AchievementController::AchieveState>,
         &SavePart<&Hub::achievements>},
        {OfferState::SAVE_OfferState, &TypeOf<OfferState>, &SavePart<&Hub::offerController>},
        {ReimbursementController::SAVE_Reimbursement, &TypeOf<ReimbursmentState>, &SavePart<&Hub::reimbursement>},
        {Purchaser::SAVE_IAPEventStats, &TypeOf<Purchaser::IAPEventStats>, &SavePart<&Hub::purchaserIAP>},
        {"the boost tracks' own", &TypeOf<BoosterRewardState>, &SavePart<&Hub::adRewards>},
        {Analytics::SAVE_Analytics, &TypeOf<AnalyticsData>, &SavePart<&Analytics::Save>},
        {"LatestAppVersion", nullptr, &SavePart<&Hub::SaveLatestVersion>},
    };
    return kSavers;
}

void GameController::Save() {
    if (!initialized || blockSavegame) return;
    // Each part writes its record into the stores, and then the stores are flushed, once for the whole save.
    for (const HubSaver& saver : HubSavers()) saver.save(*this);
    AppController()->Save();
}

void GameController::SaveTimers() {
    if (WriteTimers()) preferences().Save();
}

bool GameController::WriteTimers() {
    // In the background the timers were saved on the way there, and saving again would erase the absence.
    if (!initialized || blockSavegame || isInBackground) return false;
    Analytics::LogLastSeen(CurrentTime());
    preferences().SetFloat(Boosts::SAVE_MoneyBoostTime, ads->boosts.timerBonusMoney);
    preferences().SetFloat(Boosts::SAVE_TowerSpeedBoostTime, ads->boosts.timerBonusTowerSpeed);
    preferences().SetInt(Boosts::SAVE_MoneyBoostCounter, ads->boosts.countExtensionBonusMoney);
    preferences().SetInt(Boosts::SAVE_TowerSpeedBoostCounter, ads->boosts.countExtensionBonusTowerSpeed);
    preferences().SetFloat(Boosts::SAVE_EnemyBoostTime, ads->boosts.timerBonusEnemyHealth);
    WriteTimeLastSeen();
    return true;
}

void GameController::WriteTimeLastSeen() {
    const DateTime now = CurrentTime();
    saveGame().WriteTimestamp(kLastTimeOnline, now);
    if (now > saveGame().ReadTimestamp(kLatestTimeSeen, DateTime::Min()))
        saveGame().WriteTimestamp(kLatestTimeSeen, now);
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
