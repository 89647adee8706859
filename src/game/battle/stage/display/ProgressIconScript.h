#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// An icon for one wave, which fades into its colour when the wave comes up. Content drives it through events.
class ProgressIconScript : public GameBehaviour {
public:
    bool CanReceiveBossLootbox() const;
    void SetColor(Color value);
    void SetLocked();
    void Activate();
    void SetCleared() { (CanReceiveBossLootbox() ? onClearBossWave : onClearWave).Invoke(); }
    void SetFailed() { onFailedWave.Invoke(); }
    void Bump() { onBumpWave.Invoke(); }

    HUB_PARTS(stageActive, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, iconWave);
        FIELDS(d, isBoss, colour, colourLocked);
        FIELDS(d, onActivateWave, onClearWave, onClearBossWave, onFailedWave, onResetWave, onBumpWave);
        OPERATIONS(d, SetColor, SetLocked, Activate, SetCleared, SetFailed, Bump);
    }

private:
    void OnUpdate() override;

    bool isBoss = false;
    Ref<Image> iconWave;
    Color colour = Color::Black();
    Color colourLocked;
    Event<> onActivateWave, onClearWave, onClearBossWave, onFailedWave, onResetWave, onBumpWave;
    bool isActivated = false;
    // The fade takes one second.
    float timeColour = 0;
};

}  // namespace game
