#pragma once

#include "game/Prelude.h"
#include "game/base/PersistedGameBehaviour.h"
#include "game/base/values/BigValue.h"

namespace game {

struct ReimbursmentState {
    static constexpr void Describe(auto& d) { FIELDS(d, reimburseTowerLoss); }

    // Only saves of older versions have this set.
    bool reimburseTowerLoss = false;
};

// Pays back, in money, a tower layout that an update once lost.
class ReimbursementController : public PersistedGameBehaviour<ReimbursmentState> {
public:
    HUB_PARTS(economy, infoBox, gameSettings);

    static constexpr std::string_view SAVE_Reimbursement = "Reimbursement";

    BigValue TowerLossReimbursement() const { return towerLossReimbursement; }
    void SetReimburseTowerLoss(bool value);
    void RewardReimbursement();

private:
    std::string_view PersistedFieldName() const override { return SAVE_Reimbursement; }
    void OnInitialize() override;

    BigValue towerLossReimbursement;
};

}  // namespace game
