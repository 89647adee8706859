#pragma once

#include "game/Prelude.h"
#include "game/core/GameBehaviour.h"
#include "game/services/device/HapticFeedback.h"

namespace game {

// Keeps the player's vibration setting. The game names its feedback everywhere that it would like some, but no
// device it runs on has a haptic engine.
class HapticController : public GameBehaviour {
public:
    using HapticFeedback = game::HapticFeedback;

    bool IsSupported() const { return isSupported; }
    bool HasHaptic() const { return false; }
    bool HapticEnabled() const;
    void SetHapticEnabled(bool value);
    void Feedback(HapticFeedback) {}
    void Feedback(int) {}

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, PreferenceHapticEnabled, onSettingChange, fallbackVibrate);
    }

    Event<bool> onSettingChange;

protected:
    void OnCreate() override;
    void OnInitialize() override;

private:
    std::string PreferenceHapticEnabled = "hapticEnabled";
    bool fallbackVibrate = true;
    bool isSupported = false;
};

}  // namespace game
