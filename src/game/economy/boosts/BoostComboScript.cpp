/*
 * Turns the seconds left into a fill between minimumFill and maximumFill. SetSettings has to come
 * first, because SetCombo and SetComboValue read the lengths and throw without them. SetCombo
 * picks the segment, SetComboValue sets the target and OnUpdate moves the fill towards it.
 */
#include "game/economy/boosts/BoostComboScript.h"

#include "game/base/BaseGameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"

namespace game {

REGISTER(BoostComboScript);

void BoostComboScript::SetSettings(const AdSettings& settings) {
    this->settings = &settings;
}

const AdSettings& BoostComboScript::Settings() const {
    if (!settings) throw std::logic_error("A boost's bar is used before its screen has handed it the settings");
    return *settings;
}

void BoostComboScript::SetCombo(int counter) {
    if (counter < 0) return;
    // Capped at the last index, since SetComboValue uses it to index the lengths: with three
    // lengths, a counter of 5 becomes 2.
    currentCombo = std::min(counter, static_cast<int>(Settings().boostTimersUsed->lengthBonusMoney.size()) - 1);
}

void BoostComboScript::SetComboValue(float seconds) {
    if (!IsActiveInHierarchy()) return;

    // Both boosts are measured against the money boost's lengths.
    const std::vector<float>& lengths = Settings().boostTimersUsed->lengthBonusMoney;
    // With lengths 100 and 200, combo 1 and 200 seconds left, earlier is 100 and the curve is
    // asked for 100 / 200 + 1 = 1.5 segments.
    const float earlier = std::accumulate(lengths.begin(), lengths.begin() + currentCombo, 0.0f);
    const float segments =
        curveTimeProgress.Evaluate((seconds - earlier) / lengths[currentCombo] + static_cast<float>(currentCombo));
    const float target = minimumFill + segments * (maximumFill - minimumFill) /
                                           static_cast<float>(Settings().countMaximumExtensionBonus + 1);

    if (currentFill >= target) {
        currentFill = target;
        isFilling = false;
    } else if (!std::exchange(isFilling, true)) {
        // Start and time are taken only when a rise begins. A target that moves during the rise
        // changes its end without restarting it.
        fillStart = currentFill;
        timeStart = Time::Now();
    }
    fillEnd = target;
    // OnUpdate changes only the number, so a rise becomes visible through repeated calls of this
    // method.
    barFill->SetFillAmount(currentFill);
    if (boostBar && barWarning && barNormal) boostBar->sprite = target < warningFill ? barWarning : barNormal;
}

void BoostComboScript::OnUpdate() {
    if (!isFilling) return;
    const float progress = static_cast<float>(Time::Now() - timeStart) * speedFill;
    currentFill = Lerp(fillStart, fillEnd, progress);
    isFilling = progress <= 1;
}

}  // namespace game
