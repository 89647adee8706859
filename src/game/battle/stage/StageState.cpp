/*
 * Moves money in and out of a stage's record, bounds its counters and tracks play time.
 * HandleWaveTime gathers seconds, from which HandleWaveMinutes takes whole minutes.
 */
#include "game/battle/stage/StageState.h"

#include "game/base/persistence/SavedCounter.h"
#include "game/economy/currency/WholeAmount.h"

namespace game {

bool StageState::SpendMoney(BigValue& amount, bool crowdFunding) {
    const bool isPaid = money >= amount;
    if (isPaid) {
        money -= std::exchange(amount, 0);
    } else if (crowdFunding) {
        // With 3 in hand and 10 asked, `money` drops to 0 and `amount` to 7, and the result is
        // still false.
        amount -= std::exchange(money, 0);
    }
    money = WholeAmount(money);
    return isPaid;
}

bool StageState::EarnMoney(const BigValue& amount) {
    if (amount <= 0) return false;
    money = WholeAmount(money + amount);
    return true;
}

void StageState::ClampCounters() {
    for (int* counter :
         {&invasion, &endlessInvasions, &wave, &waveTotal, &minutesSpentRound, &dynamicHealth.waveLosses})
        *counter = ClampSavedCounter(*counter);
}

void StageState::HandleWaveTime() {
    timeSpentStored += Time::Delta();
    if (!reachedGoal) timeSpentStage += Time::Delta();
}

void StageState::HandleWaveMinutes() {
    const TimeSpan stored = TimeSpan::FromSeconds(timeSpentStored);
    minutesSpentRound += stored.Minutes();
    // 150 stored seconds add 2 minutes, and the other 30 stay for the next call.
    timeSpentStored = (stored - TimeSpan::FromMinutes(stored.Minutes())).TotalSeconds();
}

}  // namespace game
