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

    static bool IsSetAside(const std::string& text) {
        for (const auto& file : std::filesystem::directory_iterator(Engine::Current().GetPreferences().Folder()))
            if (engine::ReadFile(file) == text) return true;
        return false;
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

// Each record cut short or with a changed byte: the game starts on what it can read, and keeps what it cannot.
TEST_F(ReleasedSave, DamagedRecordsStillStart) {
    constexpr std::array keys{"PlayerState",   "tutorial_state", "CardCollection", "MediumCurrency", "PremiumCurrency",
                              "AchievedStats", "OfferState",     "tournaments",    "Stage_1"};
    Allow("was set aside");
    for (const char* key : keys) {
        const std::string good = SaveGame().GetString(key);
        ASSERT_FALSE(good.empty()) << key;
        const std::string xml = *Base64::Decode(good);
        std::string flipped = xml;
        flipped[xml.size() / 3] ^= 0x04;
        const std::string cut[] = {good.substr(0, good.size() / 2), Base64::Encode(xml.substr(0, xml.size() * 2 / 3))};
        for (const std::string& damaged : {cut[0], cut[1], Base64::Encode(flipped)}) {
            RelaunchWith([&] { SaveGame().SetString(key, damaged); });
            Wait(12);
            EXPECT_TRUE(Hub().initialized) << key;
            EXPECT_THAT(simulation.TakeErrors(), testing::IsEmpty()) << key;
        }
        for (const std::string& damaged : cut) EXPECT_TRUE(IsSetAside(damaged)) << key;
    }
}

}  // namespace
}  // namespace game
