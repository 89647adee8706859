/*
 * Declares the row that shows two rewards and words their values. The owner calls ShowOffers first
 * and the value setters afterwards, because a value for a reward that is not on show is dropped
 * rather than kept for later.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/pools/PrefabPool.h"
#include "game/base/values/BigValue.h"
#include "game/services/ads/kickstart/KickstartOffer.h"
#include "game/services/ads/kickstart/KickstartOfferController.h"

namespace game {

// The row of the kick-start's two reward tiles.
class KickstartOfferUIController : public GameBehaviour {
public:
    void ShowOffers(KickstartType first, KickstartType second);
    void HideAll();

    // These setters may all be called whatever the pair on show; those without a matching tile do
    // nothing.
    void SetMoneyValue(const BigValue& money) { SetText(KickstartType::MONEYBOOST, money.ValueString()); }
    void SetTowerSpeedBoost(float seconds) { SetText(KickstartType::TOWERBOOST, FormatTime(seconds)); }
    void SetAutoMergeTime(float seconds) { SetText(KickstartType::AUTOMERGETIME, FormatTime(seconds)); }
    void SetTowerAmount(int towers) { SetText(KickstartType::TOWERS, std::to_string(towers)); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, moneyController, towerBoostController, premiumSpotController, retryGroupController,
                        autoMergeController, towersController);
    }

private:
    // Takes seconds, so callers with minutes must convert first.
    static std::string FormatTime(float seconds);

    void OnInitialize() override;
    Ref<KickstartOfferController> PoolOf(KickstartType type) const;
    void AddOffer(int slot, KickstartType type);
    void SetText(KickstartType type, const std::string& text);

    Ref<KickstartOfferController> moneyController;
    Ref<KickstartOfferController> towerBoostController;
    Ref<KickstartOfferController> premiumSpotController;
    Ref<KickstartOfferController> retryGroupController;
    Ref<KickstartOfferController> autoMergeController;
    Ref<KickstartOfferController> towersController;
    // Index 0 holds the first offer and index 1 the second. Null marks a slot that is empty or
    // whose type has no pool.
    std::array<Ref<KickstartOffer>, 2> offers;
};

}  // namespace game
