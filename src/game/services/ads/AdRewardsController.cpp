/*
 * Links watched videos to the two reward tracks. Initialization lets both tracks subscribe to
 * onReward and load their counts, so it has to run before a video is reported. A track that pays
 * out comes back through HandleReward here, which passes the payment on to the economy.
 */
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/BaseRewardTrack.h"

#include "game/base/BaseGameController.h"
#include "game/economy/Economy.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(AdRewardsController);

void AdRewardsController::OnInitialize() {
    towerSpeedTrack.Initialize(*this, controllers->save);
    moneyTrack.Initialize(*this, controllers->save);
}

const AdSettings& AdRewardsController::Settings() const {
    return *controllers->gameSettings->adSettings;
}

// Listeners of onSave run first, so a change they make to a track still gets into this save.
void AdRewardsController::Save(ISaveController& store) {
    onSave.Invoke();
    towerSpeedTrack.Save(store);
    moneyTrack.Save(store);
}

void AdRewardsController::HandleReward(CurrencyType currencyType, int reward, ResourceItemType type,
                                       std::string_view trackingName) {
    controllers->economy->HandleReward(currencyType, reward, type, trackingName);
}

// The tracks are members, so the pointer stays good for as long as this controller lives.
BaseRewardTrack* AdRewardsController::GetReward(AdPlacement placement) {
    if (placement == AdPlacement::TowerSpeedStart || placement == AdPlacement::TowerSpeedExtend)
        return &towerSpeedTrack;
    if (placement == AdPlacement::MoneyStart || placement == AdPlacement::MoneyExtend) return &moneyTrack;
    return nullptr;
}

}  // namespace game
