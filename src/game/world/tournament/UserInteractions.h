#pragma once

#include "game/Prelude.h"
#include "game/world/tournament/NameGenerator.h"

namespace game {

// The rules for the name that a player chooses. Lengths count UTF-16 units.
struct UserInteractions {
    void TestPlayerName() const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, userNameMinimumLength, userNameMaximumLength, txtTooShort, txtTooLong, playerNameGenerator, names);
    }

    int userNameMinimumLength = 10;
    int userNameMaximumLength = 50;
    Term txtTooShort{"username is too short."};
    Term txtTooLong{"username is too long."};
    NameGenerator::NameType playerNameGenerator = NameGenerator::NameType::DefaultPlayer;
    // Held here so that the table is checked with the settings.
    std::shared_ptr<NameGenerator::NameTable> names;
};

}  // namespace game
