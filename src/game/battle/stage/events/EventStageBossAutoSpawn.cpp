/*
 * Runs an event stage that gives out towers on a countdown, which a press of the buy button
 * shortens. `spawnTower` holds the seconds left and also drives the button's fill. The saved state
 * carries the spawn speed, the roulette level, which bosses and offers raise, and the time of the
 * last tower, from which the towers due after an absence are worked out. InitBalance must come
 * before LoadState, which reads the interval.
 */
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"

#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/economy/offers/Purchaser.h"
#include "game/hub/GameController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(BossAutoSpawnState);
REGISTER(EventStageBossAutoSpawn);

void EventStageBossAutoSpawn::InitBalance() {
    // Set before the base call, so that the base already finds this stage's controller.
    balanceController = balance;
    StageScript::InitBalance();
}

void EventStageBossAutoSpawn::LoadState(std::string_view stageName) {
    state = LoadStageState<BossAutoSpawnState>(*controllers->save, stageName);
    if (!state) {
        CreateNewState();
        SaveState(stageName);
        controllers->save->Save();
    }
    // The countdown itself is not taken from the save, so each load begins a full interval.
    spawnTower = EventBalance().spawnTowerInterval;
}

bool EventStageBossAutoSpawn::PauseSpawning() const {
    return controllers->run.IsPaused() || controllers->run.IsFoldOutOpened() || controllers->infoBox->infoStack ||
           controllers->tutorial->IsTutorial() || !controllers->run.CanPushInfo() || controllers->run.IsInfoView();
}

void EventStageBossAutoSpawn::HandleUpdate() {
    // Comes before the pause check, so that bought bonuses count even while an info page is open.
    ConsumeOfferStats();
    // The return skips the base update as well, not just the countdown.
    if (PauseSpawning()) return;

    const float interval = EventBalance().spawnTowerInterval;
    // At a spawnSpeed of 2, an interval of 10 runs out in 5 seconds.
    spawnTower -= Time::Delta() * EventStageState().spawnSpeed;
    // Only a successful spawn restarts the countdown; after a failed one the next update tries
    // again.
    if (CanSpawnTower() && SpawnTower()) {
        EventStageState().lastTowerSpawn = controllers->clock.Now();
        spawnTower = interval;
    }
    // The fill grows as time runs out: with an interval of 10 and 4 seconds left it is 0.6.
    stashUI->buttonRoulette->fillBarRoulette->SetFillAmount(InverseLerp(interval, 0, spawnTower));
    ExplainHurry();
    EventStageCore::HandleUpdate();
}

void EventStageBossAutoSpawn::ExplainHurry() {
    if (!hurryHint) return;
    if (!std::exchange(hurryExplained, true)) {
        hurryHint->Show();
        hurryHintLeft = hurryHintSeconds;
    }
    hurryHintLeft -= Time::Delta();
    if (hurryHintLeft <= 0 && hurryHint->IsActiveSelf()) hurryHint->Hide();
}

bool EventStageBossAutoSpawn::BuyTowerOverride() {
    if (!PauseSpawning()) spawnTower -= EventBalance().spawnTowerClickReduction;
    if (hurryHint) hurryHint->Hide();
    // A player who has pressed the button needs no hint, so it will not come up later either.
    hurryExplained = true;
    return true;
}

void EventStageBossAutoSpawn::HandleOfflineActions() {
    BossAutoSpawnState& record = EventStageState();
    const DateTime now = controllers->clock.Now();
    // The first call only sets the flag and the time, and towers are counted from the next call
    // on.
    if (!std::exchange(record.spawnOfflineTowers, true)) {
        record.lastTowerSpawn = now;
        return;
    }

    const float interval = EventBalance().spawnTowerInterval;
    // An interval of zero or less gives no towers and avoids the division. With an interval of 10,
    // 35 seconds away make 3 due, and 2 unlocked stash spots cut that to 2.
    const int due =
        interval > 0 ? FloorToInt(static_cast<float>((now - record.lastTowerSpawn).TotalSeconds()) / interval) : 0;
    const int count = std::min(due, static_cast<int>(spots->unlockedSpotsStash.size()));
    // The time moves on only if a tower was placed, so with a full stash the wait goes on
    // counting.
    if (count > 0 && SpawnTowers(count, false) > 0) record.lastTowerSpawn = now;
}

void EventStageBossAutoSpawn::ConsumeOfferStats() {
    const PurchaseService& purchaser = controllers->purchases;
    Purchaser::IAPEventStats* bought = purchaser ? purchaser->ConsumableEventStats() : nullptr;
    if (!bought || bought->IsEmpty()) return;
    // Each exchange empties the purchase as it is credited, so the next update cannot count it
    // again.
    EventStageState().levelRoulette += std::exchange(bought->spawnLevels, 0);
    EventStageState().spawnSpeed += static_cast<float>(std::exchange(bought->spawnSpeed, 0));
    bought->save_dirty = true;
    ApplyRouletteLevel();
}

void EventStageBossAutoSpawn::ApplyRouletteLevel() {
    HandleRouletteLevel(RouletteUpgradeSource::Event);
}

// The level rises as the next boss comes up, by one for the boss before it.
void EventStageBossAutoSpawn::HandleWaveRewards() {
    BossAutoSpawnState& record = EventStageState();
    if (IsBossWave(WaveTotal())) {
        // With 10 waves to an invasion, a boss wave at a total of 19 gives 1 beaten. The saved
        // bossesDefeated keeps the same boss from raising the level twice.
        if (const int beaten = WaveTotal() / InvasionWaveCount(); record.bossesDefeated < beaten) {
            ++record.levelRoulette;
            record.bossesDefeated = beaten;
        }
        ApplyRouletteLevel();
    }
    EventStageCore::HandleWaveRewards();
}

}  // namespace game
