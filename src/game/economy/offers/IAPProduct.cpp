#include "game/economy/offers/IAPProduct.h"

namespace game {

void IAPProduct::Check() const {
    // The id is also the source that the gems are reported under.
    Require(!id.empty() && id.size() <= 16, "a product id has 1 to 16 characters");
    Require((gems == IAP_GemPackID::INVALID) != (offer == IAP_OfferID::None), "a product is either gems or an offer");
}

}  // namespace game
