#include "engine/text/Text.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/GlobalMoneyController.h"
#include "game/hub/EveryHubPart.h"
#include "playtest/Sight.h"
#include "support/TowerTest.h"

namespace {

using game::BigValue;
using Result = game::TowerBuying::Result;

struct Press {
    const char* name;
    bool isFull;
    // The money is the price, or one coin less.
    bool canPay;
    Result result;
    const char* sound;

    friend void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }
};

class TowerBuyingTest : public TowerTest, public testing::WithParamInterface<Press> {
protected:
    static std::string ShownMoney() {
        return playtest::Sight::Find("Money/Label")->GetComponent<engine::Text>()->PlainText();
    }
};

// A press of the buy button is priced once and decided once: the stash's room and the money together decide the
// sound, whether the tower comes and what is paid, and the autoplayer's question agrees with the press.
TEST_P(TowerBuyingTest, APressIsDecidedByTheRoomAndTheMoney) {
    const Press& press = GetParam();
    game::StageScript& stage = *PartsOf(Hub()).stageActive;
    if (press.isFull)
        for (const auto& spot : Spots().GetAvailableStashSpots()) Put(spot->Name(), 1);
    const BigValue price = PartsOf(Hub()).economy->GetRoulettePrice();
    stage.State().money = press.canPay ? price : price - 1;
    stage.UpdateMoney();
    game::GlobalMoneyController& global = *PartsOf(Hub()).globalMoneyController;
    const BigValue globalBefore = global.GetGlobalMoney(true);
    const BigValue before = stage.Money();
    const int towersBefore = TowerCount();
    ASSERT_FALSE(simulation.LogHolds(press.sound));

    EXPECT_EQ(Level().towerBuying.CanBuy(), press.result == Result::Bought);
    stage.stashUI->BuyTower();

    const bool bought = press.result == Result::Bought;
    EXPECT_EQ(TowerCount(), towersBefore + (bought ? 1 : 0));
    EXPECT_EQ(stage.Money(), bought ? before - price : before);
    EXPECT_EQ(ShownMoney(), stage.Money().ValueString());
    const BigValue followed = global.GetGlobalMoney();
    EXPECT_EQ(followed, bought ? globalBefore - price : globalBefore);
    EXPECT_EQ(followed, global.GetGlobalMoney(true));
    EXPECT_TRUE(simulation.LogHolds(press.sound));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TowerBuyingTest,
    testing::Values(Press{"RoomAndMoney", false, true, Result::Bought, "sfx_roulette_buttonpress"},
                    Press{"RoomWithoutMoney", false, false, Result::Refused, "sfx_roulette_buttonpress"},
                    Press{"FullWithMoney", true, true, Result::StashFull, "sfx_no_stash_spots"},
                    Press{"FullWithoutMoney", true, false, Result::StashFull, "sfx_no_stash_spots"}),
    [](const testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

class IslandMoneyTest : public TowerTest {};

// Whatever changes the island's money, the panel hears of it, and the sum over all islands follows.
TEST_F(IslandMoneyTest, EveryChangeReachesThePanelAndTheSum) {
    game::StageScript& stage = *PartsOf(Hub()).stageActive;
    game::Economy& economy = *PartsOf(Hub()).economy;
    game::GlobalMoneyController& global = *PartsOf(Hub()).globalMoneyController;
    const auto shown = [] { return playtest::Sight::Find("Money/Label")->GetComponent<engine::Text>()->PlainText(); };
    const BigValue start = global.GetGlobalMoney(true);

    economy.GainMoney(40);
    EXPECT_EQ(shown(), stage.Money().ValueString());
    EXPECT_TRUE(economy.SpendMoney(15));
    EXPECT_EQ(shown(), stage.Money().ValueString());
    const std::string afterSpend = shown();
    EXPECT_FALSE(economy.SpendMoney(stage.Money() + 1));
    EXPECT_EQ(shown(), afterSpend);
    const BigValue followed = global.GetGlobalMoney();
    EXPECT_EQ(followed, start + 25);
    EXPECT_EQ(global.GetGlobalMoney(true), followed);

    // The stage's own operations change the record alone, and still show it.
    EXPECT_TRUE(stage.SpendMoney(5, false));
    EXPECT_EQ(shown(), stage.Money().ValueString());
    stage.GainMoney(0);
    EXPECT_EQ(shown(), stage.Money().ValueString());
}

class StashLandingTest : public TowerTest {};

// A promised family comes with the next tower, once. A poison tower has a spot of its own: whatever stands there
// moves aside to a free spot.
TEST_F(StashLandingTest, APromisedPoisonTowerTakesItsOwnSpot) {
    game::StageScript& stage = *PartsOf(Hub()).stageActive;
    PartsOf(Hub()).cardController->AddCard(game::TowerCard(game::TowerType::DOT));
    const game::TowerBase& standing = Put("Stash7", 1);
    stage.SetNextTower(game::TowerType::DOT);
    stage.State().money = PartsOf(Hub()).economy->GetRoulettePrice();

    Level().GetNewTower();

    ASSERT_TRUE(Spot("Stash7").CurrentTower);
    EXPECT_EQ(Spot("Stash7").CurrentTower->type(), game::TowerType::DOT);
    EXPECT_EQ(TowerCount(), 2);
    EXPECT_TRUE(standing.IsActiveSelf());
    EXPECT_NE(&*Spot("Stash7").CurrentTower, &standing);
    // The tower that stood there moved to a spot of its own, which holds it.
    ASSERT_TRUE(standing.parent);
    EXPECT_NE(standing.parent->Name(), "Stash7");
    EXPECT_EQ(&*standing.parent->CurrentTower, &standing);
    EXPECT_EQ(stage.NextTower(), game::TowerType::NONE);
}

}  // namespace
