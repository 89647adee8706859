#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"

namespace game {

class BaseGameController;

NAMED_ENUM(InteractionBlockReason, NotBlocked, MilestoneUnlockSequence, FieldTowerUpgradeSequence, GenericButtonPress);
using InteractionBlockEvent = Event<InteractionBlockReason>;

// Switches presses off for a while: during a sequence that must not be interrupted, or just after a
// button, so that one tap cannot do two things. It goes by the trusted clock, not by game time.
class InteractionBlocker : public Tracked {
public:
    explicit InteractionBlocker(GameClock clock) : clock(clock) {}
    void Initialize(BaseGameController& controller);
    bool Blocked() const;
    InteractionBlockReason BlockReason() const { return blockReason; }
    void SetBlockReason(InteractionBlockReason reason) { blockReason = reason; }

    // Replaces the current block, even with a shorter one.
    void Block(InteractionBlockReason reason, float duration);
    void Unblock();
    void HandleUpdate();

    InteractionBlockEvent onBlock;
    InteractionBlockEvent onUnblock;
    InteractionBlockEvent onTimeOut;

private:
    GameClock clock;
    Ref<BaseGameController> gameController;
    InteractionBlockReason blockReason = InteractionBlockReason::NotBlocked;
    DateTime blockTimeOut;
};

}  // namespace game
