/*
 * Chooses the kick-start's second reward in two steps: the offers are first reweighted and
 * filtered for the situation, then one is drawn by weight. Neither step keeps state, and the roll
 * comes from the caller, so equal input gives an equal result.
 */
#include "game/services/ads/kickstart/KickstartDraw.h"

namespace game {

std::vector<WeightedKickstartOffer> WeighKickstartOffers(std::vector<WeightedKickstartOffer> offers, float prioWeight,
                                                         const KickstartSituation& situation) {
    using enum KickstartType;
    const auto setPrioWeight = [&](KickstartType type) {
        const auto first =
            std::find_if(offers.begin(), offers.end(), [type](const auto& offer) { return offer.type == type; });
        if (first != offers.end()) first->weight = prioWeight;
    };
    if (!situation.towerBoostRuns) setPrioWeight(TOWERBOOST);
    if (situation.isNearBoss) setPrioWeight(RETRYGROUP);
    if (situation.isShortOfMoney) setPrioWeight(MONEYBOOST);

    // Filtering comes after the weighting, so a raised offer can still go: near a boss with the
    // retry locked, RETRYGROUP is removed.
    std::erase_if(offers, [&](const WeightedKickstartOffer& offer) {
        switch (offer.type) {
            case AUTOMERGETIME: return !situation.canUseAutoMerge;
            case RETRYGROUP: return situation.isRetryLocked;
            case TOWERBOOST: return situation.towerBoostIsMaxed;
            case MONEYBOOST: return situation.hasNoUseForMoney;
            // Dropped in every situation, whatever its weight.
            case PREMIUMSPOT: return true;
            default: return false;
        }
    });
    // Can be empty, and PickKickstartOffer must not be given an empty list.
    return offers;
}

KickstartType PickKickstartOffer(std::span<const WeightedKickstartOffer> offers, float roll) {
    float sum = 0;
    for (const WeightedKickstartOffer& offer : offers) sum += offer.weight;

    float reached = 0;
    for (const WeightedKickstartOffer& offer : offers) {
        reached += offer.weight;
        // With weights 1 and 3 and a roll of 0.5 the target is 2: the first offer reaches 1, the
        // second 4, so the second wins.
        if (sum > 0 && reached >= roll * sum) return offer.type;
    }
    // Weights that add up to 0 end here, with the first offer.
    return offers.front().type;
}

}  // namespace game
