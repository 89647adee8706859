#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/events/BossAutoSpawnBalanceController.h"
#include "game/battle/stage/events/EventStageCore.h"

namespace game {

// The saved record of such a stage, which has no use for money.
struct BossAutoSpawnState : StageState {
    bool SpendMoney(BigValue&, bool) override { return false; }
    bool EarnMoney(const BigValue&) override { return false; }

    static constexpr void Describe(auto& d) {
        StageState::Describe(d);
        FIELDS(d, bossesDefeated, levelRoulette, spawnSpeed, spawnOfflineTowers, lastTowerSpawn);
    }

    int bossesDefeated = 0;
    int levelRoulette = 1;
    float spawnSpeed = 1;
    // False until the record's first load is over.
    bool spawnOfflineTowers = false;
    DateTime lastTowerSpawn;
};

// An event stage whose towers come free, on a timer that the buy button hurries and that runs on while the player is
// away. Every boss raises the level at which they arrive.
class EventStageBossAutoSpawn : public EventStageCore {
public:
    using BossAutoSpawnState = game::BossAutoSpawnState;

    BossAutoSpawnState& EventStageState() const { return static_cast<BossAutoSpawnState&>(State()); }
    const BossAutoSpawnBalance& EventBalance() const { return balance->EventBalance(); }
    bool CanSpawnTower() const { return spawnTower <= 0; }
    bool PauseSpawning() const;

    int LevelRoulette() const override { return EventStageState().levelRoulette; }
    bool EarnMoneyFromCreeps() const override { return false; }
    bool UsePurchaseTowers() const override { return false; }
    void UpdateMoney() override {}
    bool BuyTowerOverride() override;
    void HandleUpdate() override;
    void HandleWaveRewards() override;
    void HandleOfflineActions() override;

    HUB_PARTS(infoBox, run, clock, purchases, save, tutorial);

    static constexpr void Describe(auto& d) {
        StageScript::Describe(d);
        REQUIRED_FIELDS(d, balance);
        FIELDS(d, hurryHint, hurryHintSeconds);
    }

protected:
    const EventStageBalance& GetEventBalance() const override { return EventBalance(); }
    void ConsumeOfferStats() override;
    void InitBalance() override;
    void LoadState(std::string_view stageName) override;
    void CreateNewState() override { state = std::make_shared<BossAutoSpawnState>(); }

private:
    void ApplyRouletteLevel();
    void ExplainHurry();

    Ref<BossAutoSpawnBalanceController> balance;
    // Seconds until the next tower.
    float spawnTower = 0;
    // The buy button only hurries the towers here: a line says so, once a visit, until it is pressed.
    Ref<Object> hurryHint;
    float hurryHintSeconds = 8;
    float hurryHintLeft = 0;
    bool hurryExplained = false;
};

}  // namespace game
