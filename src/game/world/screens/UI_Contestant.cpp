/*
 * Fills one leaderboard row with rank, name, score, colours and chest reward. Initialize gives the
 * row its place and look, UpdateData then writes a score into it, and ShowContent can blank it
 * while it keeps its slot in the list.
 */
#include "game/world/screens/UI_Contestant.h"

#include "game/cards/chests/LootBoxVisuals.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(UI_Contestant);

void UI_Contestant::Initialize(GameBehaviour& parent, OrderType orderType, int place) {
    GameBehaviour::Initialize(parent);
    rank = place;
    type = orderType;
    // Remembered so that ResetHeight can restore it later.
    height = GetObject().Size().y;
    txtRank->SetText(rank);
    SetBackground(type);
}

void UI_Contestant::Initialize(GameBehaviour& leaderboard, const UI_Contestant& playerInContent) {
    Initialize(leaderboard, playerInContent.type, playerInContent.rank);
}

void UI_Contestant::SetBackground(OrderType orderType) {
    const LeaderboardArt::Entries& art = controllers->artSettings->ui.leaderboard.entries;
    // The entries must stand in the order of OrderType, whose value is the index. A type without
    // an entry makes at() throw.
    const std::array rows{&art.even,        &art.uneven,     &art.player,      &art.firstPlace,
                          &art.secondPlace, &art.thirdPlace, &art.fourthPlace, &art.fifthPlace};
    const LeaderboardArt::Row& row = *rows.at(static_cast<std::size_t>(orderType));
    background->sprite = row.background;
    background->color = row.color;
    badge->sprite = row.rank;
}

void UI_Contestant::UpdateData(const ContestantScore& score, int place) {
    const TournamentController& tournament = *controllers->tournament;
    rank = place;
    // The stored type stays untouched, so a row that showed the player returns to its own look
    // with the next score.
    SetBackground(score.isPlayer ? OrderType::Player : type);
    // Needs the new rank from above, because ShowContent writes it to the text.
    ShowContent(ContentState::Show);
    txtPlayerName->SetText(score.isPlayer ? controllers->playerController->Username()
                                          : tournament.GetContestantName(score.id));
    txtProgress->SetText(score.Progression().ValueString());

    const auto* reward = tournament.Settings().GetReward(rank);
    lootboxes->SetActive(reward != nullptr);
    if (!reward) return;
    // Without an icon for this chest the previous sprite stays.
    if (const Sprite icon = controllers->artSettings->lootboxes->Get(reward->lootbox.lootbox).icon)
        lootbox->sprite = icon;
    txtLootboxCount->SetText(reward->lootbox.amount);
}

void UI_Contestant::ShowContent(ContentState state) {
    const bool shown = state == ContentState::Show;
    if (shown) txtRank->SetText(rank);
    for (Object* part :
         {&txtPlayerName->GetObject(), &txtRank->GetObject(), &badge->GetObject(), &*lootboxes, &*progress})
        part->SetActive(shown);
    // The background is made transparent rather than deactivated like the other parts.
    background->SetAlpha(shown ? 1 : 0);
}

}  // namespace game
