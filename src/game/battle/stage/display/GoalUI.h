#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"
#include "game/battle/stage/GoalType.h"

namespace game {

// The top bar's view of the stage's next goal: an icon for its kind, its wave, and a fill that grows towards it.
class GoalUI : public GameBehaviour {
public:
    struct GoalElement {
        GoalType type = GoalType::None;
        Ref<Image> mainImage;
        Ref<Image> fillImage;

        void SetFillRatio(float fillRatio) const;
        // Shows the icon if the goal is of its kind, and answers whether it is.
        bool SetVisible(GoalType currentGoal) const;

        static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, type, mainImage, fillImage); }
    };

    void SetGoal(GoalType goal);
    void SetGoalWave(int waveOneBased);
    void SetGoalProgress(float progressRatio);
    // Await it to wait for the particles.
    Task PlayEventUnlockedParticlesSequence();
    void TryOpenLeaderboard();
    void TellGoal() const;

    HUB_PARTS(infoBox, stageActive, tournament, audio, artSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, goals, goalNumber, eventUnlockParticles);
        OPERATIONS(d, TryOpenLeaderboard);
    }

protected:
    void OnInitialize() override;

private:
    std::vector<GoalElement> goals;
    Ref<SetTextCore> goalNumber;
    Ref<ParticleSystem> eventUnlockParticles;
    const GoalElement* currentActiveGoal = nullptr;
};

}  // namespace game
