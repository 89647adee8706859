#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Celebrates a finished island. Its one button collects the goal chest, and the world map follows.
class GoalCompletedPage : public InfoPopup {
public:
    void OpenPage() override;
    void ReceiveGoalReward();

    HUB_PARTS(stageActive, audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, background);
        OPERATIONS(d, ReceiveGoalReward);
    }

protected:
    void OnInitialize() override { background->Hide(); }

private:
    Ref<ParticleSystem> background;
};

}  // namespace game
