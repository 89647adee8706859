#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/values/BigValue.h"

namespace game {

struct IslandSetup;

// Knows how much money lies on all islands together, and can pay from the ones the player has left.
// The sum is cached and follows every gain and spend of the hub.
class GlobalMoneyController : public GameBehaviour {
public:
    HUB_PARTS(stageActive, stageController, worldSetup, save);
    inline static Ref<GlobalMoneyController> globalMoney;

    void OnInitialize() override;

    const BigValue& GetGlobalMoney(bool forceRecalculation = false);
    const BigValue& CalculateGlobalMoney();
    bool CanAffordWithGlobalMoney(const BigValue& amount);
    // Finished islands pay first, then unfinished ones, and the island in play last.
    bool SpendGlobalMoney(const BigValue& amount);
    std::vector<IslandSetup> CreatePriorityList() const;

    void AddStageMoney(const BigValue& amount) { globalMoneyCache += amount; }
    void SubtractStageMoney(const BigValue& amount) { globalMoneyCache -= amount; }
    void SetDirty() { needsRecalculation = true; }

private:
    BigValue globalMoneyCache;
    bool needsRecalculation = true;
};

}  // namespace game
