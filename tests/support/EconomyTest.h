#pragma once

#include "game/base/persistence/ISaveController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "support/SkipTutorial.h"

// The first island past the tutorial, with the starter pack on offer and its pop-up dismissed.
class EconomyTest : public GameTest {
protected:
    void SetUp() override {
        SkipTutorial(simulation);
        Play("expect BuyOffer 10\nwait 0.5\nback\nwait 0.5");
    }

    static game::BaseGameController& Hub() { return *game::HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static game::GameController& WholeHub() { return *game::HubControls::Current(); }
    static int Gems() { return engine::RoundToInt(PartsOf(Hub()).premium->Balance().ToDouble()); }
    static int Crystals() { return engine::RoundToInt(PartsOf(Hub()).mediumCurrency->MediumCurrency().ToDouble()); }
    static double Money() { return PartsOf(Hub()).stageActive->Money().ToDouble(); }
    static int QueuedLootboxes() { return PartsOf(Hub()).playerController->LootboxQueueCount(); }

    static void GiveGems(int amount) {
        PartsOf(Hub()).premium->GainPremiumCurrency(amount, game::ResourceItemType::Loot, "Test");
    }
    static void GiveCrystals(int amount) {
        PartsOf(Hub()).mediumCurrency->GainCurrency(amount, game::MediumCurrencySource::BeatWave);
    }

    // Ends the offer, so that it does not come up again at each launch.
    void EndOffer() {
        PartsOf(Hub()).offerController->TimeOutNow();
        Wait(0.1);
    }
};
