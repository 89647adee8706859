#pragma once

#include "game/Prelude.h"

namespace game {

// The texts of a dialog that asks the player for a yes or a no.
struct UserInteractionsData {
    static constexpr void Describe(auto& d) { FIELDS(d, title, description, icon, canRefuse, wordingYes, wordingNo); }

    std::string title;
    std::string description;
    Sprite icon;
    bool canRefuse = false;
    std::string wordingYes = "Claim";
    std::string wordingNo;
};

}  // namespace game
