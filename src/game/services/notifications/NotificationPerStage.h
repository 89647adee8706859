#pragma once

#include "game/Prelude.h"
#include "game/services/notifications/BaseNotification.h"

namespace game {

// A notification whose text follows the island that the player is on.
struct NotificationPerStage : BaseNotification {
    struct StageBody {
        int stage = 0;
        Term body;

        static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, stage, body); }
    };

    const Term& GetStageBody(int stageNumber) const;
    void PrepareBody(int stageNumber) override;

    void Check() const;
    static constexpr void Describe(auto& d) {
        BaseNotification::Describe(d);
        FIELDS(d, alternatives);
    }

    std::vector<StageBody> alternatives;
};

}  // namespace game
