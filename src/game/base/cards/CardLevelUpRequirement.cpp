/*
 * Looks up the table row that prices a level, and supplies one shared requirement that cannot be
 * met.
 */
#include "game/base/cards/CardLevelUpRequirement.h"

namespace game {

const CardLevelUpRequirement& CardLevelUpRequirement::ERROR() {
    static const CardLevelUpRequirement never{0, std::numeric_limits<std::uint32_t>::max(),
                                              BigValue(999'999'999'999.0)};
    return never;
}

const CardLevelUpRequirement* GetCLUR(int level, std::span<const CardLevelUpRequirement> table) {
    // Rows may come in any order. With rows for levels 2, 5 and 10, level 7 takes the row of 5 and
    // level 1 gets null.
    const CardLevelUpRequirement* best = nullptr;
    for (const CardLevelUpRequirement& row : table)
        if (row.level <= level && (!best || row.level > best->level)) best = &row;
    return best;
}

}  // namespace game
