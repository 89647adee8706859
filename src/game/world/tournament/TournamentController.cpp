/*
 * Runs a tournament from its start to the accepted reward, then begins the next. The phase follows
 * from the clock and the saved state, and each update recalculates it. Contestants in the saved
 * state are the source for `latestScores`, a sorted list from which the player's rank is taken.
 * Contestants must therefore be brought up to date before ranking, and the phase before both,
 * since no ranking is made while it is NotStarted.
 */
#include "game/world/tournament/TournamentController.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/NameGenerator.h"

namespace game {

REGISTER(TournamentController);

void TournamentController::Initialize(GameController& controller, ITournamentPlayer& profile) {
    player = &profile;
    GameBehaviour::Initialize(controller);
    HandleUpdate();
}

void TournamentController::OnInitialize() {
    LoadData();
    // Needs the loaded state, and must precede the ranking, which does nothing while the phase is
    // NotStarted.
    activity = CalculateState();
    RankAfresh();
    // A restart never replays a change of rank.
    state.shownRankChange = true;
    InitializeMilestones();
}

bool TournamentController::LoadData() {
    const bool found = PersistedGameBehaviour::LoadData();
    if (found) Analytics::LogTournamentRank(playerRank);
    return found;
}

const TournamentSettings& TournamentController::Settings() const {
    return *controllers->gameSettings->tournaments;
}

const TournamentSettings::TournamentInfo* TournamentController::CurrentInfo() const {
    return state.currentTournament ? Settings().GetInfo(state.currentTournament->type) : nullptr;
}

const std::string* TournamentController::CurrentStageName() const {
    return state.currentTournament ? Settings().GetEventStageName(state.currentTournament->StageType()) : nullptr;
}

TimeSpan TournamentController::TimeLeft() const {
    // Negative once the end has passed, so callers that display it have to clamp it.
    return state.timeEnd - controllers->clock.Now();
}

TournamentController::ActivityState TournamentController::CalculateState() const {
    if (!state.currentTournament || !controllers) return ActivityState::NotStarted;
    const DateTime now = controllers->clock.Now();
    // The end is exclusive and the start inclusive: at exactly `timeEnd` the tournament has ended,
    // at exactly `timeStart` it is active. It stays Ended until the reward is accepted.
    if (now >= state.timeEnd) return state.rewarded ? ActivityState::Claimed : ActivityState::Ended;
    return now < state.timeStart ? ActivityState::NotStarted : ActivityState::Active;
}

void TournamentController::UpdateTournamentState() {
    const ActivityState before = std::exchange(activity, CalculateState());
    // Goes on just for the step out of NotStarted. The new phase is already stored, which the
    // ranking below relies on.
    if (before != ActivityState::NotStarted || activity == before) return;
    // There is no ranking while a tournament lies ahead, and the one in hand may be the last tournament's.
    UpdateContestants();
    RankAfresh();
}

void TournamentController::HandleUpdate() {
    UpdateTournamentState();
    // The exchange returns the old value, so this logs changes alone, and the field already holds
    // the new value when it is logged.
    if (std::exchange(wasTournamentActive, IsTournamentActive()) != IsTournamentActive())
        Analytics::LogTournamentActive(wasTournamentActive);
}

void TournamentController::StartNewTournament() {
    std::optional<TournamentState> next =
        Settings().CreateNewState(player->TournamentsPlayed(), controllers->clock.Now());
    // Without a new state, the finished tournament stays in place.
    if (!next) return;
    SetState(std::move(*next));
    // The phase comes first and the contestants second, because ranking needs both.
    activity = CalculateState();
    FillContestantList();
    RankAfresh();
    InitializeMilestones();

    // The tournament just begun is not among those played: after 2 played, this logs number 3.
    Analytics::LogTournamentStart(player->TournamentsPlayed() + 1);
    Analytics::LogTournamentActive(true);
    Analytics::LogTournamentsPlayed(player->TournamentsPlayed());
}

void TournamentController::FillContestantList() {
    // Replaces the previous field of contestants, and leaves room for the player even if the
    // settings ask for none.
    state.contestants.assign(std::max(1, Settings().participants), {});
    int id = 0;
    for (Contestant& contestant : state.contestants) {
        contestant.id = ++id;
        // The player must stay first in the list, as the stable sort settles ties by this order.
        contestant.isPlayer = id == 1;
        if (contestant.isPlayer) {
            contestant.name = player->Username();
            continue;
        }
        contestant.name = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::RandomTag);
        contestant.progression = Settings().GetRandomHeadstart();
        // A contestant without a behaviour plays no runs.
        if (const auto* behaviour = Settings().GetRandomBehaviour()) contestant.behaviour = *behaviour;
        contestant.lastCheck = controllers->clock.Now();
        contestant.GenerateFirstSession(state.timeStart);
    }
}

void TournamentController::AddPlayerScore(const BigValue& progression, const BigValue& score) {
    Contestant* own = state.FindPlayerContestant();
    if (!own || activity == ActivityState::Ended) return;
    // Added before the rivals are updated, because their progression is capped relative to the
    // player's.
    own->progression += progression;
    own->score += score;
    UpdateContestants();
    GenerateLatestScores();
}

void TournamentController::UpdateContestants() {
    if (!state.HasContestants())
        return DevLog::LogWarning(this, "[Tournament] UpdateContestants called without contestants?");
    const BigValue playerScore = PlayerContestant() ? PlayerContestant()->progression : BigValue();
    const DateTime now = controllers->clock.Now();
    // Runs that end after the tournament does are not counted, however late the update comes.
    for (Contestant& contestant : Change().contestants)
        contestant.RecalculateScore(now, std::min(now, state.timeEnd), playerScore);
}

// A ranking that counts from the rank it gives.
void TournamentController::RankAfresh() {
    // Ranking leaves the former rank in `previousPosition`, so it is overwritten afterwards. Going
    // from 5 to 3 first stores 5, then 3, and no change remains to compare.
    GenerateLatestScores();
    Change().previousPosition = playerRank;
}

void TournamentController::GenerateLatestScores() {
    if (activity == ActivityState::NotStarted) return;
    if (!state.HasContestants())
        return DevLog::LogWarning(this, "[Tournament] GenerateLatestScores called without Contestants");
    latestScores.clear();
    // Rows are rebuilt with empty added amounts, which drops whatever UpdateLatestScores had put
    // there.
    for (const Contestant& contestant : state.contestants)
        latestScores.push_back({contestant.id, contestant.isPlayer, contestant.progression, {}, contestant.score, {}});
    SortAndRank();
}

// Shows progress in the ranking before it is banked; the saved contestants change through
// AddPlayerScore instead. Amounts replace the earlier ones, so callers pass running totals: 5 and
// then 8 adds 8, not 13.
void TournamentController::UpdateLatestScores(const BigValue& playerProgression, const BigValue& playerScore) {
    const auto own = algo::FindIf(latestScores, &ContestantScore::isPlayer);
    if (!controllers->gameSettings->tournamentUI.liveUpdateTopBar || own == latestScores.end()) return;
    const bool counts = activity != ActivityState::Ended;
    own->addedProgression = counts ? playerProgression : BigValue();
    own->addedScore = counts ? playerScore : BigValue();
    SortAndRank();
}

// The player is the first contestant, and so wins ties.
void TournamentController::SortAndRank() {
    // Sorts from highest to lowest by progression including the added part. Score plays no role.
    algo::StableSort(latestScores, std::greater(), &ContestantScore::progression);
    UpdatePlayerRank();
}

int TournamentController::UpdatePlayerRank() {
    Change().previousPosition = playerRank;
    const auto own = algo::FindIf(latestScores, &ContestantScore::isPlayer);
    // Ranks count from 1, and 0 means that the player is not in the list.
    playerRank = own == latestScores.end() ? 0 : static_cast<int>(own - latestScores.begin()) + 1;
    if (playerRank != state.previousPosition) {
        Analytics::LogTournamentRank(playerRank);
        state.shownRankChange = false;
    }
    return playerRank;
}

std::string TournamentController::GetContestantName(int id) const {
    if (!state.HasContestants()) return "NO CONTESTANTS";
    const Contestant* contestant = state.GetContestant(id);
    return contestant ? contestant->name : "PLAYER UNKNOWN";
}

void TournamentController::InitializeMilestones() {
    firstLockedMilestoneIndex = FirstMilestoneWithout(&MilestoneState::unlocked);
    firstClaimableMilestoneIndex = FirstMilestoneWithout(&MilestoneState::claimed);
}

// Returns the index of the first milestone lacking the flag: for set, set, unset it is 2. If all
// stored ones have it, GetMilestoneState appends a fresh entry, at which the loop ends.
int TournamentController::FirstMilestoneWithout(bool MilestoneState::*flag) {
    int index = 0;
    while (GetMilestoneState(index).*flag) ++index;
    return index;
}

int TournamentController::CalculateMilestonesClaimed() const {
    // Claims need not be made in order, so this can differ from the first claimable index: with
    // milestones 0 and 2 claimed it gives 2, while the index is 1.
    return static_cast<int>(algo::CountIf(state.milestones, &MilestoneState::claimed));
}

TournamentController::MilestoneState TournamentController::GetMilestoneState(int milestoneIndex) {
    if (milestoneIndex < 0) {
        DevLog::LogError(this, "Negative index {0}, returning a default instance.", milestoneIndex);
        return {};
    }
    // Asking for a milestone beyond the list makes the list grow. The result is a copy, so changes
    // have to be written back, as MarkMilestone does.
    if (milestoneIndex >= std::ssize(state.milestones)) state.milestones.resize(milestoneIndex + 1);
    return state.milestones[milestoneIndex];
}

void TournamentController::MarkMilestone(int index, bool MilestoneState::*flag) {
    // Called before the index check so that a negative index is logged, and so that the list is
    // long enough for the write below.
    MilestoneState milestone = GetMilestoneState(index);
    if (index < 0) return;
    milestone.*flag = true;
    Change().milestones[index] = milestone;
    // Either cached index may have pointed at this milestone.
    InitializeMilestones();
}

const TournamentController::TournamentRewardData* TournamentController::GetReward() {
    if (activity != ActivityState::Ended) return nullptr;
    // The first reward stored is kept, so later calls leave it alone.
    if (const TournamentRewardData* earned = Settings().GetReward(playerRank); earned && !state.reward)
        Change().reward = *earned;
    return state.reward ? &*state.reward : nullptr;
}

bool TournamentController::AcceptReward() {
    // Does not check the phase itself, so callers must make sure that the tournament has ended.
    // Setting this flag turns Ended into Claimed.
    Change().rewarded = true;
    activity = CalculateState();
    // Looked up before StartNewTournament, which ranks the player afresh among new contestants.
    const TournamentRewardData* reward = Settings().GetReward(playerRank);
    for (int i = 0; reward && i < reward->lootbox.amount; ++i)
        controllers->playerController->AddLootbox(reward->lootbox.lootbox);
    // Completed first, because the next tournament is created from the number played.
    player->CompleteTournament();
    StartNewTournament();
    return reward != nullptr;
}

}  // namespace game
