/*
 * Decodes what a card is from its id. The remainder by kCardRaritySpan is the category, which
 * tells the card type and tower family, and the quotient is a digit for the rarity. The
 * static_asserts tie ids built from numbers to the named members, so a mismatch among those listed
 * stops the build. Rarity can be read from the name or from the digit, and the two ways treat odd
 * ids differently.
 */
#include "game/base/identity/CardID.h"

#include "game/base/DevLog.h"

namespace game {

// The ids that the declaration builds from their numbers, against the members they stand for.
static_assert(kNoCard == CardID::INVALID);
static_assert(kFirstTowerCard == CardID::C_TowerSTC);
static_assert(kStashCard == CardID::C_Stash && kRouletteCard == CardID::C_Roulette);
static_assert(TowerCard(TowerType::SLOW) == CardID::C_TowerFreeze && TowerCard(TowerType::STC) == CardID::C_TowerSTC &&
              TowerCard(TowerType::DOT) == CardID::C_TowerPoison &&
              TowerCard(TowerType::SPLASH) == CardID::C_TowerSplash &&
              TowerCard(TowerType::AB) == CardID::C_TowerArmorBreaking &&
              TowerCard(TowerType::AIR) == CardID::C_TowerAntiAir);
static_assert(TowerCard(TowerType::AIR, CardRarity::Legendary) == CardID::L_TowerAntiAir &&
              TowerCard(TowerType::SPLASH, CardRarity::Rare) == CardID::R_TowerSplash);
static_assert(TowerCard(TowerType::NONE) == kNoCard && TowerCard(TowerType::BARAGE) == kNoCard &&
              TowerCard(TowerType::DOTPOOL) == kNoCard);
static_assert(ItemCard(ItemType::Money) == CardID::C_Money && ItemCard(ItemType::Gems) == CardID::C_Gems &&
              ItemCard(ItemType::MediumCurrency) == CardID::C_MediumCurrency && ItemCard(ItemType::None) == kNoCard);
static_assert(ItemCard(ItemType::Gems, CardRarity::Epic) == CardID::E_Gems &&
              ItemCard(ItemType::MediumCurrency, CardRarity::Rare) == CardID::R_MediumCurrency &&
              ItemCard(ItemType::Money, CardRarity::Legendary) == CardID::L_Money);

ENUM_TABLE(CardID);

namespace {

constexpr int kFirstAllyCategory = 1000;

int Category(CardID id) {
    return static_cast<int>(id) % kCardRaritySpan;
}

}  // namespace

bool IsTowerCard(CardID id) {
    return Category(id) >= kFirstTowerCategory;
}

CardType GetCardType(CardID id) {
    // Towers are tested first because the ally test has no upper bound and would take any tower
    // category from 1000 up.
    if (IsTowerCard(id)) return CardType::TOWER;
    if (Category(id) >= kFirstAllyCategory) return CardType::ALLY;
    // The hundreds digit decides: category 250 gives 2, a stash, and 430 gives 4, an item.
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
    if (!IsTowerCard(id)) return TowerType::NONE;
    const std::size_t family = Category(id) % kFirstTowerCategory / kTowerFamilySpan;
    // A family number past the end of the table gives NONE instead of reading outside it.
    return family < kCardFamilies.size() ? kCardFamilies[family] : TowerType::NONE;
}

CardRarity GetCardRarity(CardID id) {
    // Goes by the first letter of the member's name; any letter but R, E or L counts as common,
    // without a log line.
    const std::string_view name = EnumName(id);
    if (name.starts_with('R')) return CardRarity::Rare;
    if (name.starts_with('E')) return CardRarity::Epic;
    if (name.starts_with('L')) return CardRarity::Legendary;
    return CardRarity::Common;
}

std::optional<CardRarity> RarityDigit(CardID id) {
    const int digit = static_cast<int>(id) / kCardRaritySpan;
    // Digits count from 1, so digit 1 is kRarities[0], and an id below kCardRaritySpan has digit 0
    // and no rarity.
    if (digit < 1 || digit > std::ssize(kRarities)) return std::nullopt;
    return kRarities[digit - 1];
}

CardRarity GetRarity(CardID id) {
    if (const auto rarity = RarityDigit(id)) return *rarity;
    DevLog::LogError(nullptr, "Invalid CardID (falling back to CardRarity.Common): {0}", EnumText(id));
    return CardRarity::Common;
}

}  // namespace game
