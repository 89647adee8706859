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
    void UpdateRouletteCost(const BigValue& price);
    void UpdateRouletteLevel(int level);
    // Has the stage send the price and the level again.
    void UpdateRouletteLevel();
    void UpgradeRoulette() { onRouletteUpgrade.Invoke(); }
    void UnlockRouletteUpgrade() { buttonRoulette->Show(); }
    void RewardOfflineEarnings() { onRewardOfflineEarnings.Invoke(); }
    void VisualizeFailedWave(Vec2 position) { onEnemyHitEnd.Invoke(position); }
    void HandleTowerDragState(bool dragging, bool full);

    static void Describe(auto& d) {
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
    void OnInitialize() override { buttonRoulette->Initialize(*this); }

private:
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
};

}  // namespace game
