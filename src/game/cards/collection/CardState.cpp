/*
 * Works out whether a card can gain a level and carries that out. Levels are stored from zero but
 * looked up and reported from one, hence the offsets below. LevelUp charges duplicates and medium
 * currency, ReimburseLevelUp takes duplicates alone, and both change the card through GainLevel.
 */
#include "game/base/cards/CardState.h"

#include "game/cards/collection/CardController.h"
#include "game/cards/collection/CardDraw.h"
#include "game/cards/collection/CardReports.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"

namespace game {

namespace {

GameController& Hub() {
    return *BaseGameController::gameController;
}

bool HasLevelCap(CardType type) {
    return type == CardType::STASH || type == CardType::TOWER;
}

}  // namespace

CardLevelRules GameSettings::CardLevels() const {
    return {.maxLevelCards = maxLevelCards,
            .maxLevelLegendaryCards = maxLevelLegendaryCards,
            .maxLevelStash = maxLevelStash,
            .cardsNeededCommon = cardsNeededCommon,
            .cardsNeededRare = cardsNeededRare,
            .cardsNeededEpic = cardsNeededEpic,
            .cardsNeededLegendary = cardsNeededLegendary,
            .cardsNeededStash = cardsNeededStash,
            .cardsNeededRoulette = cardsNeededRoulette};
}

const CardLevelUpRequirement* GameSettings::GetCardLevelUpRequirement(const CardSetup& definition, int level) const {
    return CardLevels().GetRequirement(definition, level);
}

CardState::CardState(CardType cardType, std::shared_ptr<CardData> data, std::shared_ptr<CardSetup> definition,
                     int maxLevel)
    : maxLevel(maxLevel), data(std::move(data)), definition(std::move(definition)), cardType(cardType) {}

CardID CardState::CardIDeither() const {
    return definition ? CardIDdefinition() : CardIDdata();
}

const CardLevelUpRequirement* CardState::GetLevelUpRequirement() const {
    if (!definition || !data) return &CardLevelUpRequirement::ERROR();
    // The stored level plus two is the next one-based level: a card stored at 0 is at level 1 and
    // asks for level 2.
    return Hub().gameSettings->GetCardLevelUpRequirement(*definition, data->level + 2);
}

const CardLevelUpRequirement* CardState::GetLockedCardLevelUpRequirement() const {
    if (!definition) return &CardLevelUpRequirement::ERROR();
    return Hub().gameSettings->GetCardLevelUpRequirement(*definition, 2);
}

bool CardState::GetHasEnoughDuplicates(std::uint32_t added) const {
    const CardLevelUpRequirement* requirement = GetLevelUpRequirement();
    // Widened to 64 bits so that a large `added` cannot wrap the sum round to a small number.
    return data && requirement && std::uint64_t{data->available} + added >= requirement->duplicatesNeeded;
}

bool CardState::CanAffordLevelUp() const {
    const CardLevelUpRequirement* requirement = GetLevelUpRequirement();
    return requirement && Hub().mediumCurrency->CanAfford(requirement->mediumCurrencyNeeded);
}

bool CardState::CanLevelUp(std::uint32_t added) const {
    return GetHasEnoughDuplicates(added) && CanAffordLevelUp();
}

// Stash and tower cards are held to maxLevel, the roulette never reaches a maximum, and other
// types count as already there, so GainLevel refuses them.
bool CardState::IsMaxLevel() const {
    if (HasLevelCap(cardType)) return data && data->level >= maxLevel;
    return cardType != CardType::ROULETTE;
}

// A capped card that still holds enough duplicates for a further level is not maxed out.
bool CardState::IsMaxedOut() const {
    return IsMaxLevel() && !(HasLevelCap(cardType) && GetHasEnoughDuplicates());
}

void CardState::LevelUp() {
    if (!CanLevelUp()) return;
    // Looked up before GainLevel raises the level, since afterwards it would give the next level's
    // price. Payment follows the gain, so a card at its cap costs nothing.
    const CardLevelUpRequirement& requirement = *GetLevelUpRequirement();
    if (!GainLevel(requirement)) return;
    Hub().mediumCurrency->SpendCurrency(requirement.mediumCurrencyNeeded, MediumCurrencySink::CardUpgrade,
                                        EnumName(GetRarity()));
}

void CardState::ReimburseLevelUp() {
    // Needed because a missing half yields the ERROR entry rather than null, and GainLevel
    // dereferences `data`.
    if (!data || !definition) return;
    if (const CardLevelUpRequirement* requirement = GetLevelUpRequirement()) GainLevel(*requirement);
}

bool CardState::GainLevel(const CardLevelUpRequirement& requirement) {
    if (IsMaxLevel()) return false;
    // LevelUp has checked the duplicates, but ReimburseLevelUp has not: with 3 held and 5 needed
    // this takes 3 and leaves 0 instead of wrapping below zero.
    data->available -= std::min(data->available, requirement.duplicatesNeeded);
    ++data->level;
    ReportUpgradeBought(data->cardID, data->level + 1);
    if (data->available >= requirement.duplicatesNeeded) ReportUpgradeAvailable(data->cardID, data->level + 2);
    Hub().cardController->SetCollectionDirty();
    return true;
}

}  // namespace game
