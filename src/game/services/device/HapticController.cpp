/*
 * Buzzes the device when it can vibrate and the player allows it. Support is settled once, at
 * initialisation, while the setting is read at each call.
 */
#include "game/services/device/HapticController.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "platform/Services.h"

namespace game {

REGISTER(HapticController);

void HapticController::OnInitialize() {
    isSupported = fallbackVibrate && platform::Get().device.SupportsVibration();
}

bool HapticController::HapticEnabled() const {
    // Counts as on until the player has chosen. The preferences must be set by then, or value()
    // throws.
    return preferences.value()->GetInt(PreferenceHapticEnabled, 1) != 0;
}

void HapticController::Feedback(HapticFeedback) {
    if (isSupported && HapticEnabled()) platform::Get().device.Vibrate();
}

void HapticController::SetHapticEnabled(bool value) {
    preferences.value()->SetBool(PreferenceHapticEnabled, value);
    onSettingChange.Invoke(value);
}

}  // namespace game
