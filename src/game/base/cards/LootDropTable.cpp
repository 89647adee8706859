#include "game/base/cards/LootDropTable.h"

namespace game {

CardRarity LootDropTable::GetRandomRarity() const {
    int roll = Random::Range(0, 100);
    if ((roll -= legendary.Percent()) < 0) return CardRarity::Legendary;
    if ((roll -= epic.Percent()) < 0) return CardRarity::Epic;
    return roll < rare.Percent() ? CardRarity::Rare : CardRarity::Common;
}

CardRarity LootDropTable::Resolve(CardRarity request) const {
    if (request == CardRarity::DropTable) return GetRandomRarity();
    if (request == CardRarity::DropTable_Tower_Duplicate) return ToDuplicate(GetRandomRarity());
    return request;
}

bool LootDropTable::IsInvalid() const {
    return common.Percent() + rare.Percent() + epic.Percent() + legendary.Percent() != 100;
}

}  // namespace game
