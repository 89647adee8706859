/*
 * Counts the timer down on each update while running, and reports timer and score through events.
 */
#include "game/base/components/TimedComboCounter.h"

namespace game {

REGISTER(TimedComboCounter);

void TimedComboCounter::Initialize(const FloatSetting& time, const IntSetting& combo) {
    timeSettings = time;
    comboSettings = combo;
    onComboTimeMaxChange.Invoke(time.max);
    StopTimer();
}

void TimedComboCounter::StartTimerAt(float seconds) {
    // Resets the score without an event; AddComboScore raises it afterwards.
    comboScore = comboSettings.start;
    SetTimer(seconds);
    SetRunning(true);
}

int TimedComboCounter::AddComboScore(int add) {
    if (isRunning)
        comboScore = comboSettings.Clamp(comboScore + add);
    else
        StartTimer();
    onComboCounterChange.Invoke(comboScore);
    return comboScore;
}

void TimedComboCounter::OnUpdate() {
    if (!isRunning) return;
    SetTimer(comboTimer - Time::Delta());
    // Stopping keeps comboScore as it is until the next start. The timer event has already gone
    // out with the last value, which can be below zero.
    if (comboTimer <= 0) StopTimer();
}

}  // namespace game
