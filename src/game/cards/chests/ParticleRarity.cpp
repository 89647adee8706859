#include "game/cards/chests/ParticleRarity.h"

namespace game {

void ParticleRarity::Play(CardRarity rarity) const {
    const std::array bursts{common, rare, epic, legendary};
    std::size_t rank = rarity <= CardRarity::Legendary ? static_cast<std::size_t>(rarity) - 1 : 0;
    // A set without a common burst plays only what it has.
    while (fallBackIfNotSet && common && rank > 0 && !bursts[rank]) --rank;
    if (bursts[rank]) bursts[rank]->Play();
}

}  // namespace game
