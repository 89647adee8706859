/*
 * Adds up the money of all islands and pays amounts that no single island has to cover. The sum is
 * cached: gains and spends adjust it directly, and it is built anew from the island records when
 * it is marked dirty or a caller insists. A payment checks the sum, collects from copies of the
 * records in priority order, and stores them only when the whole amount is covered.
 */
#include "game/economy/currency/GlobalMoneyController.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/hub/GameController.h"
#include "game/world/WorldMapSetup.h"

namespace game {

REGISTER(GlobalMoneyController);

void GlobalMoneyController::OnInitialize() {
    globalMoney = this;
    SetDirty();
}

// May recalculate, so the reference shows the cache, which later gains and spends change.
const BigValue& GlobalMoneyController::GetGlobalMoney(bool forceRecalculation) {
    return needsRecalculation || forceRecalculation ? CalculateGlobalMoney() : globalMoneyCache;
}

const BigValue& GlobalMoneyController::CalculateGlobalMoney() {
    globalMoneyCache = 0;
    for (const IslandSetup& island : controllers->worldSetup->islands)
        if (const auto record = controllers->stageController->GetStageState(island, false))
            globalMoneyCache += record->money;
    needsRecalculation = false;
    return globalMoneyCache;
}

bool GlobalMoneyController::CanAffordWithGlobalMoney(const BigValue& amount) {
    return amount >= 0 && GetGlobalMoney() >= amount;
}

std::vector<IslandSetup> GlobalMoneyController::CreatePriorityList() const {
    std::vector<IslandSetup> finished;
    std::vector<IslandSetup> unfinished;
    // Both lists keep the order of the world setup: if islands 2 and 4 of four are finished, the
    // result is 2, 4, 1, 3. An island without a record is left out.
    for (const IslandSetup& island : controllers->worldSetup->islands)
        if (const auto record = controllers->stageController->GetStageState(island, true))
            (record->reachedGoal ? finished : unfinished).push_back(island);
    finished.insert(finished.end(), unfinished.begin(), unfinished.end());
    return finished;
}

bool GlobalMoneyController::SpendGlobalMoney(const BigValue& amount) {
    // Nothing to pay counts as paid, and no record is touched.
    if (amount <= 0) return true;
    if (!CanAffordWithGlobalMoney(amount)) return false;
    SubtractStageMoney(amount);

    // The records are copies, written back only once the whole amount has been found.
    OrderedMap<std::string, std::shared_ptr<StageState>> payers;
    BigValue remaining = amount;
    for (const IslandSetup& island : CreatePriorityList()) {
        const auto record = StageScript::LoadStageState(*controllers->save, island.stageID);
        if (!record) continue;
        payers[island.stageID] = record;
        // Crowd funding lets an island give what it has: 100 owed to islands holding 30, 50 and 40
        // takes 30, 50 and 20. True means that the rest is covered.
        if (record->SpendMoney(remaining, true)) {
            remaining = 0;
            break;
        }
    }
    if (remaining > 0 && !controllers->stageActive->SpendMoney(remaining, false)) {
        DevLog::LogWarning(this, "a left over amount could not be paid, even though we thought it could be: {0}",
                           remaining.ToLong());
        // The sum was lowered before the collecting began, so it is rebuilt from the records, none
        // of which has been written.
        CalculateGlobalMoney();
        return false;
    }
    for (const auto& [stageID, record] : payers) controllers->save->SetObject(stageID, *record);
    controllers->save->Save();
    return true;
}

}  // namespace game
