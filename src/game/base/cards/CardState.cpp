/*
 * Answers whether a card can level up, and carries the level-up out. The record holds the level
 * and the spare duplicates, while the collection gives the prices, judges the balance and takes
 * the payment, so SetCollection has to come before a price is asked for an owned card. LevelUp
 * checks both costs, GainLevel then moves the record on, and the currency is paid last.
 */
#include "game/base/cards/CardState.h"

#include "game/base/interfaces/ICardCollection.h"

namespace game {

namespace {

bool HasLevelCap(CardType type) {
    return type == CardType::STASH || type == CardType::TOWER;
}

}  // namespace

CardState::CardState(CardType cardType, std::shared_ptr<CardData> data, std::shared_ptr<CardSetup> definition,
                     int maxLevel)
    : maxLevel(maxLevel), data(std::move(data)), definition(std::move(definition)), cardType(cardType) {}

void CardState::SetCollection(ICardCollection& collection, const Tracked& owner) {
    this->collection = &collection;
    collectionLife = owner.GetLife();
}

CohortType CardState::Cohort() const {
    // The life is tested before the pointer is followed, because the pointer stays set after its
    // owner has ended.
    return collection && collectionLife.Get() ? collection->Cohort() : CohortType::None;
}

ICardCollection& CardState::Collection() const {
    if (!collection || !collectionLife.Get()) throw std::logic_error("A card's state has no collection to level up in");
    return *collection;
}

CardID CardState::CardIDeither() const {
    return definition ? CardIDdefinition() : CardIDdata();
}

const CardLevelUpRequirement* CardState::GetLevelUpRequirement() const {
    if (!definition || !data) return &CardLevelUpRequirement::ERROR();
    // Saved levels count from 0 and table levels from 1, so a record at level 0 is shown as 1 and
    // asks for the row of level 2.
    return Collection().GetCardLevelUpRequirement(*definition, data->level + 2);
}

const CardLevelUpRequirement* CardState::GetLockedCardLevelUpRequirement() const {
    if (!definition) return &CardLevelUpRequirement::ERROR();
    return Collection().GetCardLevelUpRequirement(*definition, 2);
}

bool CardState::GetHasEnoughDuplicates(std::uint32_t added) const {
    const CardLevelUpRequirement* requirement = GetLevelUpRequirement();
    // The sum is made in 64 bits, so a large `added` cannot wrap round to a small number.
    return data && requirement && std::uint64_t{data->available} + added >= requirement->duplicatesNeeded;
}

bool CardState::CanAffordLevelUp() const {
    const CardLevelUpRequirement* requirement = GetLevelUpRequirement();
    return requirement && Collection().CanAffordLevelUp(requirement->mediumCurrencyNeeded);
}

bool CardState::CanLevelUp(std::uint32_t added) const {
    return GetHasEnoughDuplicates(added) && CanAffordLevelUp();
}

// Towers and stash cards stop at maxLevel. A roulette card is never at its maximum, and any other
// type always is, so GainLevel refuses it.
bool CardState::IsMaxLevel() const {
    if (HasLevelCap(cardType)) return data && data->level >= maxLevel;
    return cardType != CardType::ROULETTE;
}

// A tower or stash card at the cap that still holds the duplicates for a further level does not
// count as maxed out.
bool CardState::IsMaxedOut() const {
    return IsMaxLevel() && !(HasLevelCap(cardType) && GetHasEnoughDuplicates());
}

void CardState::LevelUp() {
    if (!CanLevelUp()) return;
    // Fetched before the level rises, since afterwards the same call would give the price of the
    // level after.
    const CardLevelUpRequirement& requirement = *GetLevelUpRequirement();
    // The cap is enforced in GainLevel, so a card that is refused there costs no currency.
    if (!GainLevel(requirement)) return;
    Collection().PayLevelUp(requirement.mediumCurrencyNeeded, GetRarity());
}

void CardState::ReimburseLevelUp() {
    if (!data || !definition) return;
    if (const CardLevelUpRequirement* requirement = GetLevelUpRequirement()) GainLevel(*requirement);
}

// Needs a record: both callers have made sure of `data` by this point.
bool CardState::GainLevel(const CardLevelUpRequirement& requirement) {
    if (IsMaxLevel()) return false;
    // Takes no more than is held, as a reimbursed level may come up short: 3 held against a price
    // of 10 leaves 0 instead of wrapping round.
    data->available -= std::min(data->available, requirement.duplicatesNeeded);
    ++data->level;
    Collection().OnLevelGained(*data, requirement);
    return true;
}

}  // namespace game
