#pragma once

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/ui/screens/InfoScript.h"
#include "support/SkipTutorial.h"

// The first island past the tutorial, with every spot open, no waves and nothing on the screen.
class TowerTest : public GameTest {
protected:
    static constexpr double kLife = 1e6;

    void SetUp() override {
        SkipTutorial(simulation);
        PartsOf(Hub()).offerController->TimeOutNow();
        Relaunch();
        Settle();
    }

    void Settle() {
        PartsOf(Hub()).towerStateController->SetFirstUnlocked(false);
        Level().enemies->KillAllEnemies();
        Spots().UnlockAllTowerSpots();
        Wait(0.1);
        ASSERT_FALSE(PartsOf(Hub()).run.GameOnHoldOrTutorial());
    }

    static game::BaseGameController& Hub() { return *game::HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static game::GameController& WholeHub() { return *game::HubControls::Current(); }
    static game::LevelManagerScript& Level() { return *PartsOf(Hub()).levelManager; }
    static game::TowerSpotController& Spots() { return *PartsOf(Hub()).stageActive->spots; }
    static game::TowerLocationScript& Spot(std::string_view name) { return *Spots().GetSpot(name); }
    static int TowerCount() { return Level().towers->ActiveCount(); }
    // 0 for an empty spot.
    static int LevelOn(std::string_view spot) { return Spot(spot).CurrentTower ? Spot(spot).CurrentTower->Level() : 0; }

    // A tower of an owned, active card.
    static game::TowerBase& Put(std::string_view spot, int level,
                                game::CardID card = game::TowerCard(game::TowerType::STC)) {
        game::CardController& cards = *PartsOf(Hub()).cardController;
        if (!cards.HasCard(card)) cards.AddCard(card);
        game::TowerBase& tower = *Level().towers->Spawn(Spot(spot), cards.GetActiveSlot(GetTowerType(card)), level,
                                                        100 + TowerCount(), true);
        PartsOf(Hub()).stageActive->SaveTowerSetup();
        return tower;
    }

    // A card that the collection does not know, with a definition of its own to change.
    static std::shared_ptr<game::TowerCardState> CopyOf(game::CardID id) {
        auto setup = std::make_shared<game::TowerSetup>(
            static_cast<game::TowerSetup&>(*PartsOf(Hub()).cardController->GetDefinition(id)));
        return std::make_shared<game::TowerCardState>(setup->type, std::make_shared<game::CardData>(), setup, 10);
    }

    // A creep that stands still, this far along the first stretch of the road.
    game::CreepScript& Creep(float distance, game::TowerType kind = game::TowerType::NONE, double life = kLife) {
        game::CreepScript& creep = *Level().SpawnEnemy({.resistance = kind}, life, life);
        creep.Step();
        creep.Hold(1e6);
        creep.Walk(distance);
        return creep;
    }

    static double Lost(const game::CreepScript& creep) {
        return (creep.state.lifeMaximum - creep.state.lifeCurrent).ToDouble();
    }
};
