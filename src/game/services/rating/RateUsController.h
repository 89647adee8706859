#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/services/rating/RateUsData.h"

namespace game {

// Asks for a store review every so many cleared waves, through the platform's own prompt. It also runs the
// game's own rating dialog, for a platform without such a prompt. The pace is kept in the preferences.
class RateUsController final : public GameBehaviour {
public:
    HUB_PARTS(towerDragging, prefs, infoBox, gameSettings);
    // Counts one cleared wave.
    void HandleRateUs(Action<> finish = nullptr);
    void DebugForcedRateUs();
    Task RequestRatingAndroid();
    // 1 for yes, 0 for no, -1 for later.
    void OnRequestAnswer(int answer);

protected:
    void OnInitialize() override;

private:
    void CountDown();
    void SetRequestCount(int value);
    void SetRequestEnabled(bool value);

    RateUsData data;
    int requestCount = 0;
    bool requestEnabled = true;
    int tries = 0;
    bool answeredRateUs = false;
};

}  // namespace game
