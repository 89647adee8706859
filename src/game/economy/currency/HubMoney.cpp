#include "game/base/identity/CurrencyType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/currency/GlobalMoneyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/GameController.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

void GameController::GainMoney(const BigValue& amount) {
    if (stageActive->UsesMoney()) {
        stageActive->GainMoney(amount);
    } else if (const auto home = StageScript::LoadStageState(saveGame(), playerController->CurrentStage())) {
        // An event without money of its own pays into the island that the player came from.
        home->EarnMoney(amount);
        saveGame().SetObject(playerController->CurrentStage(), *home);
    }
    globalMoneyController->AddStageMoney(amount);
    audioController().PlayMoneyEarnedSound();
}

bool GameController::SpendMoney(const BigValue& amount) {
    if (!stageActive->SpendMoney(amount, false)) return false;
    globalMoneyController->SubtractStageMoney(amount);
    return true;
}

bool GameController::CanAfford(const BigValue& amount) const {
    return stageActive->CanAfford(amount);
}

BigValue GameController::GetRoulettePrice() const {
    return stageActive->GetRoulettePrice();
}

BigValue GameController::GetRoulettePrice(float multiplier) const {
    return GetRoulettePrice() * multiplier;
}

bool GameController::CanAffordTowers(float multiplier) const {
    return CanAfford(GetRoulettePrice(multiplier));
}

void GameController::HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement,
                                  std::string_view source) {
    if (currencyType == CurrencyType::Hard) premium->GainPremiumCurrency(reward, placement, source);
    if (currencyType == CurrencyType::Soft) GainMoney(reward);
}

std::string GameController::PremiumCurrencyString() const {
    return premium ? premium->PremiumValueString() : std::string();
}

void GameController::OnPremiumCurrencyChange() {
    onPremiumCurrencyChange.Invoke(PremiumCurrencyString());
}

void GameController::OnPremiumCurrencyGained(const BigValue& amount) {
    OnPremiumCurrencyChange();
    onPremiumCurrencyGained.Invoke(amount.ValueString());
}

void GameController::HandleActiveIapOffers() {
    if (offerController->IsStarterPackAvailable() || offerController->IsOfferActive()) infoBox->PushPackOffer();
}

}  // namespace game
