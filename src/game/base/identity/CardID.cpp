#include "game/base/identity/CardID.h"

#include "game/base/DevLog.h"

namespace game {

static_assert(kNoCard == CardID::INVALID);
static_assert(kFirstTowerCard == CardID::C_TowerSTC);

ENUM_TABLE(CardID);

namespace {

constexpr int kRaritySpan = 100000;
constexpr int kFirstTowerCategory = 10000;
constexpr int kFirstAllyCategory = 1000;

int Category(CardID id) {
    return static_cast<int>(id) % kRaritySpan;
}

}  // namespace

bool IsTowerCard(CardID id) {
    return Category(id) >= kFirstTowerCategory;
}

CardType GetCardType(CardID id) {
    if (IsTowerCard(id)) return CardType::TOWER;
    if (Category(id) >= kFirstAllyCategory) return CardType::ALLY;
    switch (Category(id) % 1000 / 100) {
        case 0:
        case 1:
        case 4: return CardType::ITEM;
        case 2: return CardType::STASH;
        case 3: return CardType::ROULETTE;
        default: return CardType::NONE;
    }
}

TowerType GetTowerType(CardID id) {
    using enum TowerType;
    constexpr std::array families{SLOW, STC, DOT, SPLASH, AB, AIR};
    if (!IsTowerCard(id)) return NONE;
    const std::size_t family = Category(id) % kFirstTowerCategory / 1000;
    return family < families.size() ? families[family] : NONE;
}

CardRarity GetCardRarity(CardID id) {
    const std::string_view name = EnumName(id);
    if (name.starts_with('R')) return CardRarity::Rare;
    if (name.starts_with('E')) return CardRarity::Epic;
    if (name.starts_with('L')) return CardRarity::Legendary;
    return CardRarity::Common;
}

std::optional<CardRarity> RarityDigit(CardID id) {
    const int digit = static_cast<int>(id) / kRaritySpan;
    if (digit < 1 || digit > std::ssize(kRarities)) return std::nullopt;
    return kRarities[digit - 1];
}

CardRarity GetRarity(CardID id) {
    if (const auto rarity = RarityDigit(id)) return *rarity;
    DevLog::LogError(nullptr, "Invalid CardID (falling back to CardRarity.Common): {0}", EnumText(id));
    return CardRarity::Common;
}

}  // namespace game
