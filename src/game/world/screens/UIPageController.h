/*
 * Forwards each open call to the matching screen's RequestPage, so the screen itself handles the
 * request. The calls are listed as operations in Describe next to the screen references, which are
 * required fields and are used without a null check.
 */
#pragma once

#include "game/Prelude.h"
#include "game/world/screens/UI_AskName.h"
#include "game/world/screens/UI_Leaderboard.h"
#include "game/world/screens/UI_TournamentStart.h"

namespace game {

// Opens the tournament's screens, for a scene that keeps them resident.
class UIPageController : public Component {
public:
    void OpenAskName() { askName->RequestPage(); }
    void OpenLeaderboard() { leaderboard->RequestPage(); }
    void OpenTournamentStart() { tournamentStart->RequestPage(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, askName, leaderboard, tournamentStart);
        OPERATIONS(d, OpenAskName, OpenLeaderboard, OpenTournamentStart);
    }

private:
    Ref<UI_AskName> askName;
    Ref<UI_Leaderboard> leaderboard;
    Ref<UI_TournamentStart> tournamentStart;
};

}  // namespace game
