#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/stash/RouletteButtonScript.h"

namespace game {

// The controls beside the stash: the buy button, the money and the trash can. The battle has one, which the active
// stage puts in place and tells what to show.
class StashUIController : public GameBehaviour {
public:
    void BuyTower();

    void UpdateMoney(const BigValue& money);
    void ShowMoneyGained(const BigValue& amount);
    // Gains announced meanwhile reach the counter this many seconds later, with the coins that fly to it. Any other
    // change of the money shows at once, and with it what is still on the way.
    void ShowGainsAfter(float seconds) { gainDelay = seconds; }
    // Where flying coins land.
    Vec2 CoinTarget() const;
    void UpdateRouletteCost(const BigValue& price);
    void UpdateRouletteLevel(int level);
    // Has the stage send the price and the level again.
    void UpdateRouletteLevel();
    void UpgradeRoulette() { onRouletteUpgrade.Invoke(); }
    void UnlockRouletteUpgrade() { buttonRoulette->Show(); }
    void RewardOfflineEarnings() { onRewardOfflineEarnings.Invoke(); }
    void VisualizeFailedWave(Vec2 position) { onEnemyHitEnd.Invoke(position); }
    void HandleTowerDragState(bool dragging, bool full);

    HUB_PARTS(economy, hapticController, levelManager, stageActive, audio, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, buttonRoulette, txtMoney, trashcan, redflash, animator);
        FIELDS(d, onMoneyChange, onMoneyGained, onRouletteCostChange, onRouletteLevelChange, onRouletteUpgrade);
        FIELDS(d, onRewardOfflineEarnings, onEnemyHitEnd);
        OPERATIONS(d, BuyTower, UnlockRouletteUpgrade);
    }

    Ref<RouletteButtonScript> buttonRoulette;
    // The whole money counter.
    Ref<Object> txtMoney;
    Ref<TrashScript> trashcan;
    Ref<Object> redflash;

protected:
    void OnInitialize() override;

private:
    struct ComingMoney {
        double at = 0;
        BigValue money;
        BigValue gained;
    };

    void OnUpdate() override;
    // Hears every change of the island's money.
    void ShowMoneyChange(const BigValue& money, const BigValue& gained);
    void Announce(StringEvent& event, const BigValue& amount);

    Ref<Animator> animator;
    StringEvent onMoneyChange;
    StringEvent onMoneyGained;
    StringEvent onRouletteCostChange;
    IntEvent onRouletteLevelChange;
    Event<> onRouletteUpgrade;
    Event<> onRewardOfflineEarnings;
    Vector3Event onEnemyHitEnd;
    std::string text;
    float gainDelay = 0;
    // In the order they arrive.
    std::vector<ComingMoney> coming;
};

}  // namespace game
