/*
 * Picks a rarity with a single roll from 0 to 99, and passes on requests that already name one.
 */
#include "game/base/cards/LootDropTable.h"

namespace game {

CardRarity LootDropTable::GetRandomRarity(RandomSource& random) const {
    int roll = random.Range(0, 100);
    // Each rarity takes its share off the roll. With legendary 0, epic 10 and rare 30, a roll of
    // 25 is 15 after epic, which makes it rare; 40 and above are common.
    if ((roll -= legendary.Percent()) < 0) return CardRarity::Legendary;
    if ((roll -= epic.Percent()) < 0) return CardRarity::Epic;
    return roll < rare.Percent() ? CardRarity::Rare : CardRarity::Common;
}

CardRarity LootDropTable::Resolve(CardRarity request, RandomSource& random) const {
    if (request == CardRarity::DropTable) return GetRandomRarity(random);
    if (request == CardRarity::DropTable_Tower_Duplicate) return ToDuplicate(GetRandomRarity(random));
    return request;
}

bool LootDropTable::IsInvalid() const {
    // The roll never reads the common share, so a wrong one shows up in this sum.
    return common.Percent() + rare.Percent() + epic.Percent() + legendary.Percent() != 100;
}

}  // namespace game
