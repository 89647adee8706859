/*
 * Fills a row of two slots with reward tiles, each drawn from the pool that matches its reward
 * type. Showing a new pair first returns the old one to its pools. Texts are then sent by reward
 * type, so they reach only tiles already on show.
 */
#include "game/services/ads/kickstart/KickstartOfferUIController.h"

#include "game/base/values/TimeFormatter.h"

namespace game {

REGISTER(KickstartOfferUIController);

void KickstartOfferUIController::OnInitialize() {
    HideAll();
    // Types without a pool, such as NONE, come back as null and are skipped.
    for (const KickstartType type : EnumValues<KickstartType>())
        if (const auto pool = PoolOf(type)) pool->Initialize(*this);
}

Ref<KickstartOfferController> KickstartOfferUIController::PoolOf(KickstartType type) const {
    switch (type) {
        case KickstartType::MONEYBOOST: return moneyController;
        case KickstartType::TOWERBOOST: return towerBoostController;
        case KickstartType::PREMIUMSPOT: return premiumSpotController;
        case KickstartType::RETRYGROUP: return retryGroupController;
        case KickstartType::AUTOMERGETIME: return autoMergeController;
        case KickstartType::TOWERS: return towersController;
        default: return nullptr;
    }
}

void KickstartOfferUIController::ShowOffers(KickstartType first, KickstartType second) {
    // Must come first: overwriting a filled slot would lose the tile without returning it to its
    // pool.
    HideAll();
    AddOffer(0, first);
    AddOffer(1, second);
}

void KickstartOfferUIController::HideAll() {
    // Each slot is emptied before its tile is deactivated, so a second call finds nothing to
    // return.
    for (Ref<KickstartOffer>& slot : offers)
        if (const Ref<KickstartOffer> tile = std::exchange(slot, nullptr)) tile->Deactivate();
}

void KickstartOfferUIController::AddOffer(int slot, KickstartType type) {
    if (const auto pool = PoolOf(type)) offers.at(slot) = pool->Spawn(GetObject());
}

void KickstartOfferUIController::SetText(KickstartType type, const std::string& text) {
    // Both slots are checked even after a match, since the two offers can be of the same type.
    for (const Ref<KickstartOffer>& tile : offers)
        if (tile && tile->type == type) tile->SetText(text);
}

std::string KickstartOfferUIController::FormatTime(float seconds) {
    // 3599 seconds still counts as minutes; 3600 is the first value given in hours.
    const bool inHours = seconds >= 3600;
    return TimeFormatter::FloatToTimeFormat(seconds, inHours ? "hh" : "mm:SS") + " " +
           Translate(inHours ? "hours" : "minutes");
}

}  // namespace game
