/*
 * Answers questions about the saved contestants without changing them; the rank is computed from
 * progression on each call, so it does not depend on their stored order.
 */
#include "game/world/tournament/TournamentState.h"

namespace game {

const Contestant* TournamentState::FindPlayerContestant() const {
    const auto found = algo::FindIf(contestants, &Contestant::isPlayer);
    return found == contestants.end() ? nullptr : &*found;
}

const Contestant* TournamentState::GetContestant(int id) const {
    const auto found = algo::Find(contestants, id, &Contestant::id);
    return found == contestants.end() ? nullptr : &*found;
}

std::vector<Contestant> TournamentState::GetSortedContestants() const {
    // Sorts a copy, so the saved order stays; equal progressions keep their relative order.
    std::vector<Contestant> sorted = contestants;
    algo::StableSort(sorted, std::less(), &Contestant::progression);
    return sorted;
}

int TournamentState::CalculatePlayerRank() const {
    const Contestant* player = FindPlayerContestant();
    if (!player) return 0;
    // Strictly greater, so the player never counts himself: 20 against 30 and 20 ranks 2.
    const auto isAhead = [player](const Contestant& other) { return other.progression > player->progression; };
    return 1 + static_cast<int>(algo::CountIf(contestants, isAhead));
}

}  // namespace game
