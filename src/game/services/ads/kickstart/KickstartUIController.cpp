/*
 * Runs the pop-up from opening to closing. Opening draws the second reward, puts both tiles on
 * show and then fills in their values. The player's choice goes to the hub's kick-start part,
 * either as a video, a gem payment or a refusal. VisualizeKickstart then locks the pop-up and
 * closes it after a delay.
 */
#include "game/services/ads/kickstart/KickstartUIController.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BoosterSectionReward.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/VaskelAdManager.h"
#include "game/services/ads/kickstart/KickstartDraw.h"
#include "game/services/ads/kickstart/KickstartOfferUIController.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(KickstartUIController);

namespace {

constexpr int kGemPrice = 4;
constexpr int kWavesNearBoss = 3;

// Gathers the facts that the draw weighs offers by. With 10 waves in the invasion, isNearBoss
// holds from wave 7 on, as 10 - 3 = 7. With invasionActivateRetryGroup at 3, the first stage keeps
// the retry group locked while Invasion() is 0 or 1, and opens it at 2.
KickstartSituation SituationOf(const auto& hub, const AdSettings& settings) {
    const StageScript& stage = *hub.stageActive;
    return {
        .canUseAutoMerge = !hub.autoMerging->HasAutoMerge() && !hub.autoMerging->NeverAutoMerged(),
        .towerBoostRuns = hub.ads->boosts.IsBonusTowerSpeedActive(),
        .towerBoostIsMaxed = hub.ads->boosts.IsBonusTowerSpeedMaxed(),
        .isNearBoss = stage.Wave() >= stage.InvasionWaveCount() - kWavesNearBoss,
        .isRetryLocked = stage.IsFirstStage() && stage.Invasion() + 1 < settings.invasionActivateRetryGroup,
        .isShortOfMoney = !hub.economy->CanAffordTowers(static_cast<float>(settings.moneyLimitKickstart)),
        .hasNoUseForMoney = stage.IsEventStage() && hub.run.IsCohort({CohortType::StageTournament}),
    };
}

}  // namespace

void KickstartUIController::OnInitialize() {
    ICurrencyParticleTargets::OnInitialize();
    offerController->Initialize(*this);
}

Task KickstartUIController::ShowInfoPopup() {
    // A short pause before the base class's own opening sequence.
    co_await Seconds{0.25};
    co_await InfoPopup::ShowInfoPopup();
}

void KickstartUIController::OpenPage() {
    InfoPopup::OpenPage();
    // The same pop-up can open again, and a flag left from the last grant would make every choice
    // do nothing.
    granted = false;
    button->SetInteractable(true);
    button->Show();
    // Unlike the other buttons this one is not a required field, so it may be null.
    if (DiamondButton) {
        DiamondButton->SetInteractable(true);
        DiamondButton->Hide();
    }

    // The draw sets currentOffer2, which the tiles and the booster section below depend on.
    SelectRandomKickstartOffers();
    offerController->ShowOffers(FixedOffer(), currentOffer2);
    const bool countsForTrack = currentOffer2 == KickstartType::TOWERBOOST;
    boosterSectionReward->SetActive(countsForTrack);
    // The section is set up only when the drawn reward is the tower boost; otherwise it stays
    // hidden. The placement is set before Initialize.
    if (countsForTrack) {
        boosterSectionReward->placement = AdPlacement::TowerSpeedStart;
        boosterSectionReward->Initialize(*this);
    }
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Positive);
    // Comes after ShowOffers, since the texts go only to tiles on show.
    ShowValues();
}

KickstartType KickstartUIController::FixedOffer() const {
    return controllers->stageActive->IsEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST;
}

void KickstartUIController::SelectRandomKickstartOffers() {
    const AdSettings& settings = *controllers->gameSettings->adSettings;
    const auto offers = WeighKickstartOffers(settings.availableOffersKickstart, settings.prioWeightKickstart,
                                             SituationOf(*controllers, settings));
    // When no offer suits the situation, the second tile repeats the fixed one.
    currentOffer2 = offers.empty() ? FixedOffer() : PickKickstartOffer(offers, Random::Value());
    Analytics::LogKickstartRV(Analytics::RVLogType::Shown, currentOffer2);
}

void KickstartUIController::ShowValues() {
    const AdSettings& settings = *controllers->gameSettings->adSettings;
    offerController->SetMoneyValue(
        controllers->economy->GetRoulettePrice(static_cast<float>(settings.moneyBoostKickstart)));
    // The length depends on whether the boost already runs and how often it was extended, so the
    // tile is worded for the next use.
    offerController->SetTowerSpeedBoost(BoosterSettings::NextLength(
        settings.boostTimersUsed->lengthBonusTowerSpeed, controllers->ads->boosts.IsBonusTowerSpeedActive(),
        controllers->ads->boosts.countExtensionBonusTowerSpeed));
    // The setting is in minutes and the tile takes seconds: 30 becomes 1800.
    offerController->SetAutoMergeTime(static_cast<float>(settings.autoMergeMinutesKickstart) * 60);
    offerController->SetTowerAmount(settings.towerSpawnCountKickstart);
}

void KickstartUIController::HandleUpdate() {
    topUI->HandleUpdate();
    // In this test group the two buttons keep the state they have, whether or not a video is
    // ready.
    if (VaskelAdManager::aBTestStatus == VaskelABTestStatus::REWARD_C) return;
    const bool canWatch = controllers->ads->CanOfferVideo();
    button->SetActive(canWatch);
    OfflineButton->SetActive(!canWatch);
}

void KickstartUIController::AcceptKickstart() {
    if (IsUndecided()) controllers->ads->kickstart.AcceptKickstart(currentOffer2);
}

void KickstartUIController::UseDiamond() {
    if (!IsUndecided()) return;
    // The reward depends on the payment going through. If it is refused, nothing is granted and
    // the player can still choose another way.
    if (controllers->premium->SpendPremiumCurrency(kGemPrice, ResourceItemType::kickstart))
        controllers->ads->kickstart.RewardKickStartByUseDiamond(currentOffer2);
    else
        Log::Info("Not enough gems for the kick-start");
}

void KickstartUIController::DeclineKickstart() {
    if (IsUndecided()) controllers->ads->kickstart.DeclineKickstart();
}

void KickstartUIController::VisualizeKickstart() {
    // From here IsUndecided is false, so accepting, paying, declining and the back button have no
    // effect while the closing delay runs.
    granted = true;
    button->SetInteractable(false);
    if (DiamondButton) DiamondButton->SetInteractable(false);
    onReceiveKickstartBoosts.Invoke();
    CallAfter(controllers->artSettings->delayKickstartVisualization, &KickstartUIController::ClosePopUp);
}

void KickstartUIController::ClosePopUp() {
    InfoUI()->HideKickstart();
}

}  // namespace game
