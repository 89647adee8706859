#include <regex>

#include "engine/storage/Preferences.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/cards/collection/CardController.h"
#include "game/core/HubFixture.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/persistence/format/Base64.h"

namespace game {
namespace {

// Starts from a save that a released version wrote. Those files must never be edited: players have ones like them.
class ReleasedSave : public HubFixture {
protected:
    void SetUp() override {
        simulation.Open();
        const Preferences released(ISLEKEEP_TESTS_FOLDER "/game/persistence/saves/1.12.0");
        for (const auto& [key, value] : released.All()) {
            if (const auto* text = std::get_if<std::string>(&value))
                Engine::Current().GetPreferences().SetString(key, *text);
            if (const int* number = std::get_if<int>(&value)) Engine::Current().GetPreferences().SetInt(key, *number);
        }
        simulation.Skip(3600);
        Launch();
    }
};

TEST_F(ReleasedSave, StillLoads) {
    EXPECT_EQ(Player().Username(), "Player475336");
    EXPECT_EQ(Player().BossesDefeated(), 5);
    EXPECT_EQ(Player().GetBoxCount(LootBoxType::Boss_Defeated), 4);
    EXPECT_EQ(Hub().stageActive->Money(), BigValue(96));
    EXPECT_EQ(Hub().premium->Balance(), BigValue(100));
    EXPECT_EQ(Hub().levelManager->towers->ActiveCount(), 9);
    EXPECT_TRUE(Hub().cardController->HasCard(CardID{212000}));
    EXPECT_FALSE(simulation.LogHolds("was set aside"));
}

TEST_F(ReleasedSave, WithEveryNumberAtAnExtremeStillStarts) {
    for (const std::string extreme : {"2000000000", "-2000000000"}) {
        RelaunchWith([&] {
            for (const char* key : {"PlayerState", "Stage_1", "AchievedStats", "PremiumCurrency", "OfferState"}) {
                const std::string xml = *Base64::Decode(SaveGame().GetString(key));
                SaveGame().SetString(key, Base64::Encode(std::regex_replace(
                                              xml, std::regex(">-?[0-9]+</(?!eventsPlayed)"), ">" + extreme + "</")));
            }
        });
        Wait(2);
        EXPECT_TRUE(Hub().initialized) << extreme;
    }
}

}  // namespace
}  // namespace game
