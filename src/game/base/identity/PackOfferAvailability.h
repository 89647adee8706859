#pragma once

#include "game/Prelude.h"

namespace game {

// Where an offer stands. BonusTime counts as Available everywhere.
NAMED_ENUM(PackOfferAvailability, NotYet, Available, BonusTime, TimedOut, Purchased);

inline bool IsOnSale(PackOfferAvailability availability) {
    return availability == PackOfferAvailability::Available || availability == PackOfferAvailability::BonusTime;
}

}  // namespace game
