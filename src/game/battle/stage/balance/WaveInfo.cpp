/*
 * Builds translation keys from a kind's lower-cased enum name and a suffix, so DOT gives
 * dotEnemyName.
 */
#include "game/battle/stage/balance/WaveInfo.h"

#include <cctype>

namespace game {

namespace {

std::string TermFor(TowerType kind, std::string_view suffix) {
    std::string term(EnumName(kind));
    // std::tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& letter : term) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return term.append(suffix);
}

}  // namespace

std::string WaveInfo::nameKey() const {
    return TermFor(resistance, "EnemyName");
}

std::string WaveInfo::infoKey() const {
    return TermFor(resistance, "EnemyInfo");
}

}  // namespace game
