/*
 * Splits a score into two events, the offset position first and then the amount.
 */
#include "game/base/components/PostionEventHandler.h"

#include "game/base/ui/ScorePosition.h"

namespace game {

REGISTER(PostionEventHandler);

void PostionEventHandler::SetScorePosition(const ScorePosition& score) {
    SetPosition(score.position);
    onInt.Invoke(score.amount);
}

}  // namespace game
