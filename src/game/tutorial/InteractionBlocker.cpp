/*
 * Holds presses off until a point in time and tells listeners when a block starts, is lifted or
 * runs out. Block sets a reason and an end time, Unblock clears both early, and HandleUpdate must
 * be called regularly to notice an expiry and raise onTimeOut once for it.
 */
#include "game/tutorial/InteractionBlocker.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"

namespace game {

void InteractionBlocker::Initialize(BaseGameController& controller) {
    gameController = &controller;
}

bool InteractionBlocker::Blocked() const {
    // Nothing counts as blocked before Initialize. The comparison is strict: a block of 0.5
    // seconds is over once exactly 0.5 have passed.
    return gameController && blockTimeOut > clock.Now();
}

void InteractionBlocker::Block(InteractionBlockReason reason, float duration) {
    if (reason == InteractionBlockReason::NotBlocked)
        return DevLog::LogError(this,
                                "[Interaction] InteractionBlocker.Block should not be called with reason "
                                "InteractionBlockReason.NotBlocked, use InteractionBlocker.Unblock instead.");
    blockReason = reason;
    blockTimeOut = clock.Now().AddSeconds(duration);
    onBlock.Invoke(reason);
}

void InteractionBlocker::Unblock() {
    // Cleared before the event, so listeners already find Blocked() false; the reason is reset
    // afterwards, since the event passes it on.
    blockTimeOut = DateTime::Min();
    onUnblock.Invoke(blockReason);
    blockReason = InteractionBlockReason::NotBlocked;
}

void InteractionBlocker::HandleUpdate() {
    if (blockReason == InteractionBlockReason::NotBlocked || Blocked()) return;
    // Forgotten, so that a clock that is corrected backwards cannot bring the block back.
    blockTimeOut = DateTime::Min();
    onTimeOut.Invoke(blockReason);
    blockReason = InteractionBlockReason::NotBlocked;
}

}  // namespace game
