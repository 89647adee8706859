#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/CurrencyType.h"
#include "game/base/identity/ResourceItemType.h"
#include "game/services/ads/BaseRewardTrack.h"
#include "game/services/ads/MoneyRewardTrack.h"
#include "game/services/ads/TowerSpeedRewardTrack.h"

namespace game {

struct AdSettings;

// Hears of every watched video and passes it on to the two reward tracks, which it loads, saves and
// pays for.
class AdRewardsController final : public GameBehaviour {
public:
    void OnInitialize() override;
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    void AddSaveMarks(SaveMarks& into) const {
        towerSpeedTrack.AddSaveMarks(into);
        moneyTrack.AddSaveMarks(into);
    }

    void OnReward(AdPlacement placement) { onReward.Invoke(placement); }
    void HandleReward(CurrencyType currencyType, int reward, ResourceItemType type, std::string_view trackingName);
    // The track that a boost's screen shows; null for any other placement.
    BaseRewardTrack* GetReward(AdPlacement placement);
    // The videos' settings, which the tracks' goals come from.
    const AdSettings& Settings() const;

    HUB_PARTS(economy, gameSettings, save);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, onReward, onSave);
    }

    Event<AdPlacement> onReward;

private:
    Event<> onSave;
    TowerSpeedRewardTrack towerSpeedTrack;
    MoneyRewardTrack moneyTrack;
};

}  // namespace game
