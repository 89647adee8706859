/*
 * Animates a fill by time elapsed since the last SetProgress call, and writes it to the image on
 * each update.
 */
#include "game/ui/meters/RoundFill.h"

namespace game {

REGISTER(RoundFill);

void RoundFill::SetProgress(float progress, bool shouldAnimate) {
    isAnimating = shouldAnimate;
    startFill = currentProgress;
    endFill = progress;
    startTime = Time::Now();
    // Without animation the value is taken at once, but the image shows it only after the next
    // OnUpdate.
    if (!shouldAnimate) currentProgress = progress;
}

void RoundFill::OnUpdate() {
    if (isAnimating) {
        const float t = static_cast<float>(Time::Now() - startTime) * fillSpeed;
        currentProgress = Lerp(startFill, endFill, t);
        isAnimating = t < 1;
    }
    fillImage->SetFillAmount(currentProgress);
}

}  // namespace game
