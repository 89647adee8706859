/*
 * Rejects a reward track that needs no videos or pays in Medium currency.
 */
#include "game/services/ads/AdReward.h"

namespace game {

void AdReward::Check() const {
    Require(rvsNeeded > 0, "a reward track needs at least one video");
    Require(currencyType != CurrencyType::Medium, "a reward track pays money or gems");
}

}  // namespace game
