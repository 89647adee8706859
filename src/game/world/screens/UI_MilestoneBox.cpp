/*
 * Draws one tournament milestone and pays out its reward when tapped. The box keeps its index,
 * wave and reward, but asks the tournament controller afresh for the milestone's progress in each
 * method that needs it, so nothing here can go stale. Initialization draws the box, OnShow sets
 * the animator and reports a newly reached milestone, and Click records the claim, grants the
 * reward and redraws.
 */
#include "game/world/screens/UI_MilestoneBox.h"

#include "game/base/ui/UI_TargetedParticles.h"
#include "game/cards/chests/LootBoxVisuals.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/screens/UI_Leaderboard.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(UI_MilestoneBox);

namespace {

using enum TournamentRewardType;

constexpr int kRewardParticles = 10;

}  // namespace

void UI_MilestoneBox::Initialize(UI_Leaderboard& parent, int rewardWave, int milestone,
                                 const TournamentSettings::WaveReward& waveReward) {
    // The fields are filled before the base call because OnInitialize draws from the reward, the
    // wave and the milestone index.
    leaderboard = &parent;
    waveID = rewardWave;
    milestoneID = milestone;
    reward = waveReward;
    GameBehaviour::Initialize(parent);
}

void UI_MilestoneBox::OnInitialize() {
    UpdateRewardTypeVisuals();
    UpdateInteractionVisuals();
}

TournamentController& UI_MilestoneBox::Tournament() const {
    return *controllers->tournament;
}

void UI_MilestoneBox::UpdateRewardTypeVisuals() {
    // An ally reward shows a silhouette in place of the icon, so the card stays unknown until it
    // is granted.
    icon->SetActive(reward.type != Ally);
    silhouette->SetActive(reward.type == Ally);
    onSetGems->SetActive(reward.ShowAmount());
    if (reward.ShowAmount()) {
        // Any reward that shows an amount and is not Gems gets the medium currency icon, so a new
        // type with an amount needs its own case here.
        icon->sprite = reward.type == Gems ? gemIcon : mediumCurrencyIcon;
        onSetGems->SetText(reward.amount);
    } else if (reward.type == Chest) {
        const LootBoxVisuals& art = *controllers->artSettings->lootboxes;
        const Sprite lootboxIcon = art.Get(reward.lootbox).icon;
        // A loot box without art of its own borrows the Gift icon.
        icon->sprite = lootboxIcon ? lootboxIcon : art.Get(LootBoxType::Gift).icon;
    }
}

void UI_MilestoneBox::UpdateInteractionVisuals() {
    const auto milestone = Tournament().GetMilestoneState(milestoneID);
    // The check mark waits for the unlock to have been shown as well, so a milestone reached but
    // not yet presented still displays its wave number.
    const bool reached = milestone.unlocked && milestone.shownUnlockSequence;
    onSetWave->SetText(waveID);
    wave->SetActive(!reached);
    checkMark->SetActive(reached);
    if (reward.type == Ally)
        background->sprite = silhouetteBackground;
    else if (reward.type != None)
        background->sprite = milestone.unlocked && !milestone.claimed ? activeBackground : iconBackground;
}

void UI_MilestoneBox::OnShow() {
    const auto milestone = Tournament().GetMilestoneState(milestoneID);
    // The state is a copy taken before the unlock is marked as shown, so the animator still gets
    // "Unlocked" on this first showing.
    const bool newly = milestone.unlocked && !milestone.shownUnlockSequence;
    mainAnimator->SetBool("Clickable", milestone.unlocked && !milestone.claimed);
    mainAnimator->SetBool("Unlocked", newly);
    mainAnimator->SetBool("Claimed", milestone.unlocked && milestone.claimed);
    if (!newly) return;
    Tournament().SetMilestoneUnlockShown(milestoneID);
    leaderboard->onMilestoneReachedShown.Invoke(GetObject());
}

void UI_MilestoneBox::Click() {
    const auto milestone = Tournament().GetMilestoneState(milestoneID);
    // A second tap finds the milestone claimed and ends here, before any sound, event or reward.
    if (!milestone.unlocked || milestone.claimed) return;
    PlayButtonSound();
    leaderboard->onMilestoneClaiming.Invoke();
    // Marked first, so that no save holds the reward without the claim.
    Tournament().SetMilestoneClaimed(milestoneID);
    GrantReward();
    mainAnimator->SetBool("Claimed", true);
    // With the claim recorded, this redraw swaps the active background for the plain one.
    UpdateInteractionVisuals();
}

void UI_MilestoneBox::GrantReward() {
    InfoScript& screens = *controllers->infoBox;
    switch (reward.type) {
        case Gems:
            controllers->premium->GainPremiumCurrency(reward.amount, ResourceItemType::EventLoot, "EventLoot");
            // Gems need this explicit refresh of the leaderboard's text, whereas medium currency
            // has OnMediumCurrencyChanged there.
            leaderboard->UpdatePremiumCurrency();
            leaderboard->ParticlesHardCurrency()->Fire(Position(), &leaderboard->PremiumCurrencyParticleTarget(),
                                                       kRewardParticles);
            break;
        case MediumCurrency:
            controllers->mediumCurrency->GainCurrency(reward.amount, MediumCurrencySource::EventMilestone);
            leaderboard->ParticlesMediumCurrency()->Fire(Position(), &leaderboard->MediumCurrencyParticleTarget(),
                                                         kRewardParticles);
            break;
        case Chest:
            screens.CloseLeaderboard();
            controllers->playerController->AddLootbox(reward.lootbox);
            break;
        case Ally:
            if (const CardID ally = controllers->cardController->GetRandomAllyID();
                GetCardType(ally) == CardType::ALLY) {
                // The drawn id must prove to be an ally card first. Otherwise no card is added and
                // the leaderboard stays open.
                controllers->cardController->AddCard(ally);
                screens.CloseLeaderboard();
                screens.PushAllyUnlock(ally);
            }
            break;
        case None: break;
    }
}

}  // namespace game
