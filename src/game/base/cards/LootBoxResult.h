#pragma once

#include "game/Prelude.h"
#include "game/base/cards/DropResult.h"

namespace game {

class GameController;
class LootboxDefinition;

// Turns every drop of one card into another card with a fixed value.
struct DropReplacer {
    void Replace(std::vector<DropResult>& drops) const;

    static void Describe(auto& d) { FIELDS(d, replace, with, value); }

    CardID replace = kNoCard;
    CardID with = kNoCard;
    int value = 0;
};

// One rolled chest. The profile keeps it until the chest is claimed, so an interrupted opening resumes with the same
// cards. Defined in cards/chests.
struct LootBoxResult {
    std::vector<DropResult> AllResults() const;
    // False when the definition has changed since the roll.
    bool CheckSizes(const LootboxDefinition& box) const;
    void HandleCohort(GameController& hub);
    void Replace(std::span<const DropReplacer> replacers);

    static void Describe(auto& d) { FIELDS(d, resultRegular, resultPremium, resultRV); }

    std::vector<DropResult> resultRegular;
    // Rolled and kept, but never granted.
    std::vector<DropResult> resultPremium;
    // The extra drops that the overview offers.
    std::vector<DropResult> resultRV;
};

}  // namespace game
