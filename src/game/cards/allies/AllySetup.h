#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"
#include "game/cards/allies/BoonDefinition.h"

namespace game {

// The definition of an ally card: a portrait, its colours and the boons it grants. Allies never fight.
class AllySetup : public CardSetup {
public:
    struct AllyColors {
        static constexpr void Describe(auto& d) { FIELDS(d, name, border, background, type, typeText); }

        Color name;
        Color border;
        Color background;
        Color type;
        Color typeText;
    };

    AllySetup() : CardSetup(CardType::ALLY) {}

    // The translated name of the ally's tower family.
    std::string Type() const { return Translate(EnumName(type)); }

    static constexpr void Describe(auto& d) {
        CardSetup::Describe(d);
        FIELDS(d, type, profileOffset, colors, skillDefinition);
    }

    TowerType type = TowerType::NONE;
    // x and y shift the portrait on its tile, z scales it.
    Vec3 profileOffset{0, 0, 1};
    AllyColors colors;
    std::vector<BoonDefinition> skillDefinition;
};

}  // namespace game
