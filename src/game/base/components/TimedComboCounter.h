#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/values/MinMax.h"

namespace game {

// A score that builds up for as long as its timer has not run out.
class TimedComboCounter : public Component {
public:
    void Initialize(const FloatSetting& time, const IntSetting& combo);
    void StartTimer() { StartTimerAt(timeSettings.start); }
    void StartTimerAt(float seconds);
    void StopTimer() { SetRunning(false); }
    // The first call starts the timer and adds nothing. Returns the score.
    int AddComboScore(int add);
    void AddTime(float add) { SetTimer(timeSettings.Clamp(comboTimer + add)); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onComboCounterChange, onComboTimeMaxChange, onComboTimerChange, onIsRunning, timeSettings,
               comboSettings);
        OPERATIONS(d, StartTimer, StartTimerAt, StopTimer, AddComboScore, AddTime);
    }

    IntEvent onComboCounterChange;
    FloatEvent onComboTimeMaxChange;
    FloatEvent onComboTimerChange;
    BoolEvent onIsRunning;

private:
    void OnUpdate() override;
    void SetRunning(bool value) { onIsRunning.Invoke(isRunning = value); }
    void SetTimer(float seconds) { onComboTimerChange.Invoke(comboTimer = seconds); }

    FloatSetting timeSettings;
    IntSetting comboSettings;
    bool isRunning = false;
    float comboTimer = 0;
    int comboScore = 0;
};

}  // namespace game
