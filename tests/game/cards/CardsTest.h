#pragma once

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/world/PlayerController.h"
#include "support/GameTest.h"
#include "support/SkipTutorial.h"

namespace game {

// A battle past its tutorial, with short names for what the card tests keep reaching for.
class CardsTest : public GameTest {
protected:
    void SetUp() override {
        SkipTutorial(simulation);
        // The starter pack would come up at every launch.
        PartsOf(Hub()).offerController->TimeOutNow();
        Relaunch();
    }

    static BaseGameController& Hub() { return *HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static GameController& WholeHub() { return *HubControls::Current(); }
    static CardController& Cards() { return *PartsOf(Hub()).cardController; }
    static PlayerController& Player() { return *PartsOf(Hub()).playerController; }
    static LootBoxData& LootboxCatalogue() { return *PartsOf(Hub()).gameSettings->lootboxes; }

    static int Gems() { return RoundToInt(PartsOf(Hub()).premium->Balance().ToDouble()); }
    static int Crystals() { return RoundToInt(PartsOf(Hub()).mediumCurrency->MediumCurrency().ToDouble()); }
    static void GiveGems(int amount) {
        PartsOf(Hub()).premium->GainPremiumCurrency(amount, ResourceItemType::Lootbox, "Test");
    }
    static void GiveCrystals(int amount) {
        PartsOf(Hub()).mediumCurrency->GainCurrency(amount, MediumCurrencySource::Lootbox);
    }
    static void Give(CardID id, int copies = 1) {
        for (int i = 0; i < copies; ++i) Cards().AddCard(id);
    }
    static int Copies(CardID id) { return Cards().HasCard(id) ? static_cast<int>(Cards().GetCard(id)->total) : 0; }
};

}  // namespace game
