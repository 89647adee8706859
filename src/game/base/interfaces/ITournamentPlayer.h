#pragma once

#include "game/Prelude.h"

namespace game {

// What a tournament needs of the player's profile.
class ITournamentPlayer {
public:
    virtual ~ITournamentPlayer() = default;

    // Those whose reward has been accepted.
    virtual unsigned TournamentsPlayed() const = 0;
    virtual std::string Username() const = 0;
    virtual void CompleteTournament() = 0;
};

}  // namespace game
