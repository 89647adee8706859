/*
 * Groups sprites, colours and animation numbers into plain records without logic. Each record
 * passes its own fields to a visitor through Describe, and LeaderboardArt nests further records
 * that do the same.
 */
#pragma once

#include "game/Prelude.h"

// The looks of creeps and leaderboard rows, as ArtSettings holds them.
namespace game {

struct ArtBasicEnemy {
    static constexpr void Describe(auto& d) { FIELDS(d, normal, boss, mask); }

    Sprite normal, boss, mask;
};

struct ArtFlyingEnemy {
    static constexpr void Describe(auto& d) { FIELDS(d, normal, mask, colorFlying); }

    Sprite normal, mask;
    Color colorFlying;
};

struct ArtArmoredEnemy {
    // Lists the fields by name, so a renamed or added field must be changed here too.
    static constexpr void Describe(auto& d) { FIELDS(d, colorArmored, broken, broken_mask, armor, armor_mask); }

    Color colorArmored;
    Sprite broken, broken_mask, armor, armor_mask;
};

struct LeaderboardArt {
    struct Row {
        static constexpr void Describe(auto& d) { FIELDS(d, color, background, rank); }

        Color color;
        Sprite background, rank;
    };

    // One look for each kind of row; all eight share the Row layout.
    struct Entries {
        static constexpr void Describe(auto& d) {
            FIELDS(d, even, uneven, player, firstPlace, secondPlace, thirdPlace, fourthPlace, fifthPlace);
        }

        Row even, uneven, player, firstPlace, secondPlace, thirdPlace, fourthPlace, fifthPlace;
    };

    static constexpr void Describe(auto& d) {
        FIELDS(d, entries, openLength, playerMaxScale, playerScaleUpSpeed, playerMovementSpeed, playerScaleDownSpeed);
    }

    Entries entries;
    float openLength = 1;
    // With the defaults, the scale-down speed of 6 is twice the scale-up speed of 3.
    float playerMaxScale = 2;
    float playerScaleUpSpeed = 3;
    float playerMovementSpeed = 3;
    float playerScaleDownSpeed = 6;
};

}  // namespace game
