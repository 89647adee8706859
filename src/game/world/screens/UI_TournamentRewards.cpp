/*
 * Presents the result of a finished tournament and, on closing, hands over to whoever pays it out.
 * Opening has the controller settle the reward and then fills the page from the player's rank.
 * Claim leads to closing, and Close accepts the result while the tournament still counts as ended.
 */
#include "game/world/screens/UI_TournamentRewards.h"

#include "game/battle/stage/events/EventStageCore.h"
#include "game/cards/chests/LootBoxVisuals.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(UI_TournamentRewards);

void UI_TournamentRewards::OpenPage() {
    constexpr int kPodiumPlaces = 3;
    canClaim = true;
    InfoPopup::OpenPage();
    // Called for its effect: it stores the earned reward in the tournament's state. The page looks
    // the reward up again by rank.
    controllers->tournament->GetReward();
    GenerateRewards();

    confettiParticle->Play();
    // Rank 3 still gets the stars and podium effects, rank 4 does not.
    const bool onPodium = controllers->tournament->PlayerRank() <= kPodiumPlaces;
    for (const Ref<ParticleSystem>& effect : {starsParticle, podiumParticleL, podiumParticleR})
        effect->SetActive(onPodium);
}

void UI_TournamentRewards::GenerateRewards() {
    const TournamentController& tournament = *controllers->tournament;
    // Null for a rank that earns nothing, in which case the page shows the no-reward icon instead
    // of a chest and count.
    const auto* reward = tournament.Settings().GetReward(tournament.PlayerRank());
    txtRank->SetText(tournament.PlayerRank());
    lootboxIcon->SetActive(reward != nullptr);
    txtRewardCount->SetActive(reward != nullptr);
    noRewardIcon->SetActive(reward == nullptr);
    if (!reward) return;
    if (const Sprite icon = controllers->artSettings->lootboxes->Get(reward->lootbox.lootbox).bigIcon)
        lootboxIcon->sprite = icon;
    txtRewardCount->SetText(reward->lootbox.amount);
}

void UI_TournamentRewards::Claim() {
    // The order matters: a tap refused by AllowedToClose leaves `canClaim` set for a later one,
    // while an accepted tap uses it up.
    if (AllowedToClose() && std::exchange(canClaim, false)) ClickClose();
}

void UI_TournamentRewards::Close() {
    if (!AllowedToClose()) return;
    // Accepting starts the next tournament, which a second close must leave alone.
    if (controllers->tournament->CurrentTournamentState() == TournamentController::ActivityState::Ended) Accept();
    InfoPopup::Close();
}

void UI_TournamentRewards::Accept() {
    // An active event stage claims through its own method, and the steps below are skipped.
    if (const Ref<EventStageCore> event = controllers->stageActive.As<EventStageCore>()) return event->ClaimRewards();

    // Neither the finished event's towers and waves nor an older event's may turn up in a later one.
    TournamentController& tournament = *controllers->tournament;
    // Read before AcceptReward, which can start another tournament and so change the current stage
    // name.
    const std::string* finished = tournament.CurrentStageName();
    tournament.AcceptReward();
    for (const std::string* stage : {finished, tournament.CurrentStageName()})
        if (stage) controllers->save->DeleteKey(*stage);
}

}  // namespace game
