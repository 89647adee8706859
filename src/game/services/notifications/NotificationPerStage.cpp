/*
 * Picks a notification's text by stage, with the common body as the fallback.
 */
#include "game/services/notifications/NotificationPerStage.h"

namespace game {

const Term& NotificationPerStage::GetStageBody(int stageNumber) const {
    const Term* chosen = &body;
    // The last match wins, which is why the order matters: with alternatives for 3 and 6, stage 4
    // takes the first and stage 7 the second. Stage 1 keeps the common body.
    for (const StageBody& alternative : alternatives)
        if (stageNumber > 1 && alternative.stage <= stageNumber) chosen = &alternative.body;
    return *chosen;
}

void NotificationPerStage::PrepareBody(int stageNumber) {
    activeBody = GetStageBody(stageNumber).Text();
}

void NotificationPerStage::Check() const {
    const auto byStage = [](const StageBody& a, const StageBody& b) { return a.stage < b.stage; };
    Require(std::is_sorted(alternatives.begin(), alternatives.end(), byStage),
            "alternatives must go by ascending stage");
}

}  // namespace game
