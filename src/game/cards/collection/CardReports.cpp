/*
 * Picks the analytics call from the card's type: the stash and the roulette have calls of their
 * own, while towers share one and send their id as text. Levels go out unchanged, so the caller
 * has to pass them one-based already.
 */
#include "game/cards/collection/CardReports.h"

#include "game/base/identity/CardIDFwd.h"
#include "game/services/analytics/Analytics.h"

namespace game {

void CardReports::UpgradeBought(CardID id, int level) {
    const CardType type = GetCardType(id);
    if (type == CardType::STASH) Analytics::LogStashUpgradeBought(level);
    if (type == CardType::ROULETTE) Analytics::LogRouletteUpgradeBought(level);
    if (type == CardType::TOWER) Analytics::LogTowerUpgradeBought(EnumText(id), level);
}

void CardReports::UpgradeAvailable(CardID id, int level) {
    const CardType type = GetCardType(id);
    if (type == CardType::STASH) Analytics::LogStashUpgradeAvailable(level);
    if (type == CardType::ROULETTE) Analytics::LogRouletteUpgradeAvailable(level);
    if (type == CardType::TOWER) Analytics::LogTowerUpgradeAvailable(EnumText(id), level);
}

}  // namespace game
