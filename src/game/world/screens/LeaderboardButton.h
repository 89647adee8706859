#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/values/Timer.h"

namespace game {

// The bottom bar's tournament button: whether one is running, the player's rank and, on its stage, the time left.
class LeaderboardButton : public GameBehaviour {
public:
    enum class Visual { Inactive, Active, Ended };

    void HandleUpdate() override;
    void UpdateRank();
    void HandleEventTimeLeft();
    void SetVisuals(Visual visual);

    HUB_PARTS(run, stageActive, tournament);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, activeSprite, inactiveSprite, leaderboardIcon, rank, exclamationMark, txtTimeLeft);
        FIELDS(d, onSetRank, timer);
    }

protected:
    void OnInitialize() override;

private:
    Sprite activeSprite, inactiveSprite;
    Ref<Image> leaderboardIcon;
    Ref<Object> rank, exclamationMark;
    Ref<SetTextCore> txtTimeLeft;
    IntEvent onSetRank;
    Timer timer{1};
};

}  // namespace game
