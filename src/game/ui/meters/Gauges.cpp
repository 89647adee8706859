/*
 * Drives the fills and events of four small meters. RoundFill spreads a change over several
 * updates, while the other three pass their values on at once.
 */
#include "game/ui/meters/Gauges.h"

namespace game {

REGISTER(RoundFill);
REGISTER(StatGaugeScript);
REGISTER(TimerBarScript);
REGISTER(UITimer);

void RoundFill::SetProgress(float progress, bool shouldAnimate) {
    isAnimating = shouldAnimate;
    // Starting from the fill reached so far lets a call in mid-animation carry on without a jump.
    startFill = currentProgress;
    endFill = progress;
    startTime = Time::Now();
    if (!shouldAnimate) currentProgress = progress;
}

void RoundFill::OnUpdate() {
    if (isAnimating) {
        // With `fillSpeed` 2, a quarter of a second gives t = 0.5, halfway between the two fills.
        const float t = static_cast<float>(Time::Now() - startTime) * fillSpeed;
        currentProgress = Lerp(startFill, endFill, t);
        isAnimating = t < 1;
    }
    fillImage->SetFillAmount(currentProgress);
}

void StatGaugeScript::SetValues(float currentValue, float addedValue, float maxValue) {
    // The values are fractions of the span: with fills from 0.1 to 0.9, a value of 0.25 becomes
    // 0.1 + 0.8 * 0.25 = 0.3.
    const float span = maximumFill - minimumFill;
    currentFill->SetFillAmount(minimumFill + span * currentValue);
    addedFill->SetFillAmount(minimumFill + span * addedValue);
    maxFill->SetFillAmount(minimumFill + span * maxValue);
}

void UITimer::SetMax(float value) {
    max = value;
    onLerpChange.Invoke(LerpValue());
}

void UITimer::SetCurrent(float value) {
    current = value;
    onLerpChange.Invoke(LerpValue());
}

void TimerBarScript::SetBool(bool value) {
    if (!IsActiveInHierarchy()) return;
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetBool("Warning", value);
}

}  // namespace game
