#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/HapticFeedback.h"

namespace game {

// Keeps the player's vibration setting, and vibrates for the feedback that the game names wherever it would like
// some, on a device that can. None that it runs on has a haptic engine, so every kind is the same short buzz.
class HapticController final : public GameBehaviour {
public:
    using HapticFeedback = game::HapticFeedback;

    bool IsSupported() const { return isSupported; }
    bool HasHaptic() const { return false; }
    bool HapticEnabled() const;
    void SetHapticEnabled(bool value);
    void Feedback(HapticFeedback kind);
    void Feedback(int kind) { Feedback(static_cast<HapticFeedback>(kind)); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, PreferenceHapticEnabled, onSettingChange, fallbackVibrate);
    }

    Event<bool> onSettingChange;
    // Where the setting is kept. The hub hands it over as it takes the controller in, since the menu reads the
    // setting before the controller is initialised.
    std::optional<GameStore> preferences;

protected:
    void OnInitialize() override;

private:
    std::string PreferenceHapticEnabled = "hapticEnabled";
    bool fallbackVibrate = true;
    bool isSupported = false;
};

}  // namespace game
