/*
 * Takes the reveal of one drop through its stages. Setup fires the trigger for the rarity, the
 * animation then reports each stage and calls for sound, particles, shake and haptics, and a click
 * either speeds up the arrival or starts the departure. OnInitialize clears the triggers, so it
 * must run before Setup, whose trigger it would otherwise wipe out.
 */
#include "game/cards/chests/CardLootboxScript.h"

#include "game/base/settings/HapticSettings.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/hub/GameSettings.h"
#include "game/services/device/HapticController.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(CardLootboxScript);

namespace {

constexpr std::string_view kHurryUpSpeed = "HurryUp";
constexpr std::string_view kCardClose = "CardClose";

std::string ShowTrigger(CardRarity rarity) {
    return "Show" + EnumText(rarity);
}

}  // namespace

void CardLootboxScript::OnInitialize() {
    stage = Stage::Appearing;
    parent = nullptr;
    // A hurried card leaves the speed high, so it goes back to 1 for the next one.
    animator->SetFloat(kHurryUpSpeed, 1);
    animator->ResetTrigger(kCardClose);
    for (CardRarity rarity : kRarities) animator->ResetTrigger(ShowTrigger(rarity));
}

void CardLootboxScript::Setup(std::shared_ptr<CardState> state, const DropResult& dropInfo, std::uint32_t amount) {
    // The last argument counts the copies beyond the first: 3 gives 2, and both 1 and 0 give 0, as
    // max keeps the unsigned value from wrapping.
    SetupDrop(std::move(state), dropInfo, amount, std::max(amount, 1u) - 1);
    animator->SetTrigger(ShowTrigger(card->GetRarity()));
}

void CardLootboxScript::OnClick() {
    if (stage == Stage::Shown) animator->SetTrigger(kCardClose);
    if (stage == Stage::Appearing && card->GetRarity() != CardRarity::Legendary)
        animator->SetFloat(kHurryUpSpeed, hurryUpSpeed);
}

void CardLootboxScript::PlayRevealSound() {
    controllers->audio->PlayCardRevealSound(card->GetRarity());
}

void CardLootboxScript::PlayRarityParticles() {
    const CardRarity rarity = card->GetRarity();
    switch (card->GetItemType()) {
        case ItemType::MediumCurrency:
            cardParticlesMediumCurrency.Play(rarity);
            controllers->audio->PlayMediumCurrencyEarnedSound();
            break;
        case ItemType::Gems:
            cardParticlesGems.Play(rarity);
            controllers->audio->PlayGemsEarnedSound();
            break;
        case ItemType::Money:
            cardParticlesMoney.Play(rarity);
            controllers->audio->PlayMoneyEarnedSound();
            break;
        case ItemType::None: break;
    }
    // This burst plays for every drop, on top of a currency's own.
    particlesRarity.Play(rarity);
}

void CardLootboxScript::DoShakeScreen() {
    // OnInitialize empties `parent`, so it has to be assigned afterwards for the screen to shake.
    if (parent) parent->StartScreenShake(card->GetRarity());
}

void CardLootboxScript::FireHapticFeedback() {
    const HapticSettings& haptics = *controllers->gameSettings->hapticSettings;
    // The order follows the rarity's values: 1 reads the first entry and 4 the last.
    const std::array byRarity{haptics.cardRevealCommon, haptics.cardRevealRare, haptics.cardRevealEpic,
                              haptics.cardRevealLegendary};
    controllers->hapticController->Feedback(byRarity[static_cast<std::size_t>(card->GetRarity()) - 1]);
}

}  // namespace game
