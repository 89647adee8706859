/*
 * Earns and spends the money of the island in play, keeping its record, the sum over all islands
 * and the listeners in step. Earn and Spend do the full job, while Credit and Debit change only
 * the record and announce it.
 */
#include "game/economy/currency/IslandMoney.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/currency/GlobalMoneyController.h"
#include "game/ui/AudioController.h"
#include "game/world/PlayerController.h"

namespace game {

const BigValue& IslandMoney::Amount() const {
    return controllers->stageActive->State().money;
}

bool IslandMoney::CanAfford(const BigValue& amount) const {
    // Zero can be afforded. Without the first test a negative amount would pass and add money when
    // spent.
    return amount >= 0 && Amount() >= amount;
}

void IslandMoney::Earn(const BigValue& amount) {
    if (controllers->stageActive->UsesMoney()) {
        // The stage has no money of its own, so the home island's record is loaded, changed and
        // put back. The money in play stays the same, and onChange is not raised.
        Credit(amount);
    } else if (const auto home =
                   StageScript::LoadStageState(*controllers->save, controllers->playerController->CurrentStage())) {
        home->EarnMoney(amount);
        controllers->save->SetObject(controllers->playerController->CurrentStage(), *home);
    }
    controllers->globalMoneyController->AddStageMoney(amount);
    controllers->audio->PlayMoneyEarnedSound();
}

bool IslandMoney::Spend(const BigValue& amount) {
    // The sum is lowered only after the record has paid, so a refused spend leaves both alone.
    if (!Debit(amount, false)) return false;
    controllers->globalMoneyController->SubtractStageMoney(amount);
    return true;
}

bool IslandMoney::Credit(const BigValue& amount) {
    StageState& record = controllers->stageActive->State();
    if (!record.EarnMoney(amount)) return false;
    onChange.Invoke(record.money, amount);
    return true;
}

bool IslandMoney::Debit(BigValue amount, bool crowdFunding) {
    StageState& record = controllers->stageActive->State();
    if (!record.SpendMoney(amount, crowdFunding)) return false;
    onChange.Invoke(record.money, BigValue());
    return true;
}

}  // namespace game
