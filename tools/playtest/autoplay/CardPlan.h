#pragma once

#include "game/cards/collection/CardController.h"

namespace playtest {

// Something worth doing in the collection.
struct CardWish {
    enum class Deed { Upgrade, Select };

    game::CardID card{};
    Deed deed = Deed::Upgrade;
    // The card that gives up its slot, when a new family is selected.
    std::optional<game::CardID> replaces;
};

// Fields the strongest card of the four most useful families, and levels up the four that promise most.
// `enemies` are the kinds of creep on this island.
std::optional<CardWish> ChooseCardWish(const game::CardController& cards, std::span<const game::TowerType> enemies);

}  // namespace playtest
