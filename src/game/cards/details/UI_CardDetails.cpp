/*
 * Shows one card and carries its level-up from the button press to the refreshed numbers. SetData
 * stores the card and ApplyData draws it, so they must run in that order. UpgradeCard either
 * levels up directly or sends the player to buy what is missing, with PerformCardUpgrade as the
 * follow-up. PerformCardUpgrade is where the level changes, the run's dirty flags are set and
 * listeners are told.
 */
#include "game/cards/details/UI_CardDetails.h"

#include "game/base/BaseGameController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardStatistic.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/hub/ArtSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(UI_CardDetails);

using enum TutorialStage;

namespace {

// Shown in place of a price by a card that has no level-up.
constexpr int kNoPrice = 888;
// By then the upgrade screen covers the panel.
constexpr float kRefreshDelay = 0.2f;

// Covers whole stretches of five tutorials, during which the statistics popup stays shut.
// UpgradeCard has its own, narrower list of single steps.
bool IsInCardTutorial(const HubRun& run) {
    return run.IsBetweenTutorial(AA_TOWER_SWITCH1, AA_TOWER_SWITCH6) ||
           run.IsBetweenTutorial(ARMORBREAKING_SWITCH1, ARMORBREAKING_SWITCH6) ||
           run.IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE4) ||
           run.IsBetweenTutorial(STCUPGRADE1, STCUPGRADE6) || run.IsBetweenTutorial(SWITCHTOWER1, SWITCHTOWER5);
}

}  // namespace

void UI_CardDetails::SetData(std::shared_ptr<CardState> state, std::uint32_t addedByLootbox,
                             SelectCallback onSelectCallback) {
    cardState = std::move(state);
    // Above 0 the card is being shown as loot, and UpdateUpgradeButtons then hides both the
    // upgrade button and the maxed badge.
    cardsAddedByLootbox = addedByLootbox;
    onCardSelected = std::move(onSelectCallback);
}

void UI_CardDetails::ApplyData() {
    const bool isTower = cardState->Type() == CardType::TOWER;
    selectButton->SetActive(static_cast<bool>(onCardSelected));
    stats->SetActive(isTower);
    Refresh();
    infoText->SetText(cardState->definition->LocalizedInfo());
    cardUI->SetCardParticles(
        controllers->infoBox->collectionUI()->cardEffects->GetParticleSet(cardState->CardIDeither(), false),
        particleScale);
    // Hidden for every card type at first; only a tower starts the task that shows them again
    // after delayParticle.
    if (const Ref<CardParticle> set = cardUI->CardParticles()) set->Hide();
    if (isTower) StartTask(ShowParticlesLater());
}

Task UI_CardDetails::ShowParticlesLater() {
    co_await Seconds{delayParticle};
    // Asks for the particles again instead of keeping them across the wait, since the tile may
    // hold another set, or none, by now.
    if (const Ref<CardParticle> set = cardUI->CardParticles()) set->Show();
}

void UI_CardDetails::Refresh() {
    cardUI->Setup(cardState, false, cardsAddedByLootbox);
    UpdateUpgradeButtons();
    UpdateStatistics();
}

Task UI_CardDetails::RefreshLater() {
    co_await Seconds{kRefreshDelay};
    Refresh();
}

Color UI_CardDetails::PriceColor(bool met) const {
    const auto& colors = controllers->artSettings->cardOverview;
    return met ? colors.colorNormal : colors.colorInsufficientCurrency;
}

void UI_CardDetails::UpdateUpgradeButtons() {
    const bool inLootbox = cardsAddedByLootbox > 0;
    // Outside a lootbox exactly one of these two is active, depending on the maximum level.
    upgradeMaxed->SetActive(!inLootbox && cardState->IsMaxLevel());
    upgradeButton->SetActive(!inLootbox && !cardState->IsMaxLevel());
    // The rest only fills in the price on the button, so it is skipped when the button is off.
    if (!upgradeButton->IsActiveSelf()) return;
    const CardLevelUpRequirement* price = cardState->GetLevelUpRequirement();
    upgradeCostText->SetText(price ? price->mediumCurrencyNeeded : BigValue(kNoPrice));
    // Owned against needed: 3 duplicates towards a price of 10 read "3/10".
    upgradeCardsText->SetText(Format("{0}/{1}", cardState->Available(), price ? price->duplicatesNeeded : kNoPrice));
    upgradeCardsText->SetColor(PriceColor(cardState->GetHasEnoughDuplicates()));
    UpdateUpgradeButtonAffordability();
}

// Touches only the currency colour, which makes it cheap enough to run on each currency change.
// The colour of the duplicates is set in UpdateUpgradeButtons.
void UI_CardDetails::UpdateUpgradeButtonAffordability() {
    upgradeCostText->SetColor(PriceColor(cardState->CanAffordLevelUp()));
}

void UI_CardDetails::UpdateStatistics() {
    const auto tower = std::dynamic_pointer_cast<TowerCardState>(cardState);
    if (!tower) return;
    const TowerStatistics& statistics = tower->Stats();
    const CohortType cohort = tower->Cohort();
    // A tower without a direct damage multiplier shows its damage over time instead.
    const DamageStatistic& damage =
        statistics.Damage(cohort).IsMultiplierSet() ? statistics.Damage(cohort) : statistics.DOTDamage(cohort);
    multiplierTextCurrent->SetText(damage.GetMultiplier(tower->Level()));
    multiplierTextNext->SetText(damage.GetMultiplier(tower->Level() + 1));
    // At the top level this reports false, as the next multiplier set above then belongs to no
    // level that can be reached.
    onHasNextLevel.Invoke(!tower->IsMaxLevel());
    dpsText->SetText(tower->DPS());
}

void UI_CardDetails::UpgradeCard() {
    if (controllers->run.IsInTutorial(
            {ROULETTEUPGRADE4, STCUPGRADE5, SWITCHTOWER4, SWITCHTOWER5, ARMORBREAKING_SWITCH4, AA_TOWER_SWITCH4}))
        return;
    const CardLevelUpRequirement* price = cardState->GetLevelUpRequirement();
    // Leaves before the click sound when there is nothing to buy. The price is read below without
    // another check, so the null test has to stay ahead of it.
    if (!price || cardState->IsMaxLevel()) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    if (cardState->CanLevelUp()) return PerformCardUpgrade();

    // Capping the owned count first makes a surplus come out as 0, never negative or wrapped:
    // needing 10 with 4 owned gives 6, with 12 owned gives 0.
    const auto missingCards =
        static_cast<int>(price->duplicatesNeeded - std::min(price->duplicatesNeeded, cardState->Available()));
    // Both rounded as the balance rounds them, or the purchase could fall one short.
    const int missingCurrency = RoundToInt(price->mediumCurrencyNeeded.ToDouble()) -
                                RoundToInt(controllers->mediumCurrency->MediumCurrency().ToDouble());
    // Currency may be in surplus when only cards are lacking: 500 needed with 620 held gives -120,
    // which is passed on as 0.
    controllers->infoBox->PushInstantBuy(cardState->CardIDeither(), missingCards, std::max(missingCurrency, 0),
                                         {this, &UI_CardDetails::PerformCardUpgrade});
}

void UI_CardDetails::PerformCardUpgrade() {
    const int oldLevel = cardState->Level();
    cardState->LevelUp();
    // Success is judged by the level itself. If it did not move, no popup, event, dirty flag or
    // sound follows.
    if (cardState->Level() == oldLevel) return;

    if (cardState->Type() == CardType::TOWER) {
        controllers->infoBox->PushCardUpgrade(cardState);
        // A tower's new numbers wait for the delay, while the other card types refresh at once and
        // play their particles on this panel.
        StartTask(RefreshLater());
        controllers->run.AddGachaUpgradedTower(cardState->CardIDeither());
        onLevelledUp.Invoke(CardType::TOWER);
    } else {
        if (cardState->Type() == CardType::STASH) controllers->run.SetStashDirty(true);
        if (cardState->Type() == CardType::ROULETTE) {
            controllers->run.SetRouletteDirty(true);
            // Fired ahead of Refresh, so listeners run while the panel still shows the old level.
            // A stash card sets its flag but raises no such event.
            onLevelledUp.Invoke(CardType::ROULETTE);
        }
        Refresh();
        VisualizeCardUpgrade();
    }
    controllers->run.SetCalculationsDirty(true);
    controllers->audio->PlayCardUpgradeSound();
}

void UI_CardDetails::VisualizeCardUpgrade() {
    upgradeParticles->Play();
    onCardUpgraded.Invoke();
}

void UI_CardDetails::OnSelectPressed() {
    // ApplyData already hides the button when there is no callback; a press that arrives anyway
    // ends here, before the sound.
    if (!onCardSelected) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    onCardSelected(cardState);
}

void UI_CardDetails::OnStatDetailsPressed() {
    const auto tower = std::dynamic_pointer_cast<TowerCardState>(cardState);
    // The cast gives null for a card that is not a tower, and such a card has no statistics to
    // list.
    if (!tower || IsInCardTutorial(controllers->run)) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    controllers->infoBox->PushStatDetails(tower);
}

}  // namespace game
