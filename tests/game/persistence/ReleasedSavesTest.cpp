/*
 * Launches the game on a stored save of version 1.12.0, first untouched and then with its records
 * damaged in various ways. The fixture copies the save into the running engine's preferences
 * before the launch, so the tests change the copy. A damaging test decodes a record from Base64 to
 * XML, edits it with a regular expression or cuts it, and stores it again inside RelaunchWith. It
 * then looks at the logged errors, the running hub and what the game saved afterwards. Within a
 * test the rounds follow one another on the same store, so a later round starts from what the
 * earlier ones left.
 */
#include <regex>

#include "engine/storage/Preferences.h"
#include "game/base/persistence/format/Base64.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/cards/collection/CardController.h"
#include "game/core/HubFixture.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/EveryHubPart.h"

namespace game {
namespace {

// Starts from a save that a released version wrote. Those files must never be edited: players have ones like them.
class ReleasedSave : public HubFixture {
protected:
    // The engine has to be open before its preferences can be filled, and they have to be filled
    // before Launch, which reads them. Values that are neither text nor int are not copied.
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

    // Looks for a file with exactly this content and ignores file names, so the tests do not
    // depend on how a kept copy is called. A file that cannot be read matches nothing.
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
    EXPECT_EQ(PartsOf(Hub()).stageActive->Money(), BigValue(96));
    EXPECT_EQ(PartsOf(Hub()).premium->Balance(), BigValue(100));
    EXPECT_EQ(PartsOf(Hub()).levelManager->towers->ActiveCount(), 9);
    EXPECT_TRUE(PartsOf(Hub()).cardController->HasCard(CardID{212000}));
    // A sound save must not leave any record set aside, even if all the values above came out
    // right.
    EXPECT_FALSE(simulation.LogHolds("was set aside"));
}

TEST_F(ReleasedSave, WithEveryNumberAtAnExtremeStillStarts) {
    Allow("could not be read and takes its default");
    for (const std::string extreme : {"2000000000", "-2000000000"}) {
        RelaunchWith([&] {
            // The pattern takes whole numbers that fill an element: ">12</" matches, ">1.5</" does
            // not. The lookahead spares eventsPlayed and consumes nothing, so the name of the
            // closing tag stays. Both extremes fit a 32-bit int, so they parse as numbers and
            // reach the game unless a field refuses them.
            for (const char* key : {"PlayerState", "Stage_1", "AchievedStats", "PremiumCurrency", "OfferState"}) {
                const std::string xml = *Base64::Decode(SaveGame().GetString(key));
                SaveGame().SetString(key, Base64::Encode(std::regex_replace(
                                              xml, std::regex(">-?[0-9]+</(?!eventsPlayed)"), ">" + extreme + "</")));
            }
        });
        Wait(2);
        EXPECT_TRUE(PartsOf(Hub()).initialized) << extreme;
    }
}

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// One unreadable or refused field costs that field alone, and the next save writes back everything else.
TEST_F(ReleasedSave, ADamagedFieldCostsOnlyThatField) {
    const auto decoded = [](const char* key) { return *Base64::Decode(SaveGame().GetString(key)); };
    const std::size_t cards = Occurrences(decoded("CardCollection"), "<CardData");
    const std::size_t towers = PartsOf(Hub()).levelManager->towers->ActiveCount();
    // With several cards in the record, losing the whole collection can be told from losing one
    // field of one card.
    ASSERT_GT(cards, 5u);
    // The group holds the opening tags, so a replacement that starts with $1 exchanges the number
    // alone.
    const std::regex money(R"((<money>\s*<coreValue>)[^<]+)");
    // The last case writes $01 because "$11e308" would be read as a reference to group 11.
    const struct {
        const char* key;
        std::regex field;
        const char* damaged;
    } cases[] = {
        {"CardCollection", std::regex(R"(total="[0-9]+")"), R"(total="-3")"},
        {"Stage_1", std::regex("<invasion>[0-9]+</invasion>"), "<invasion>abc</invasion>"},
        {"Stage_1", money, "$1NaN"},
        {"Stage_1", money, "$1-96"},
        {"Stage_1", money, "$1INF"},
        {"Stage_1", money, "$1-INF"},
        {"Stage_1", money, "$011e308"},
    };
    for (const auto& damage : cases) {
        RelaunchWith([&] {
            const std::string xml = decoded(damage.key);
            // Changes the first match and leaves the others, so one card's total or one amount is
            // damaged and one error is expected.
            const std::string edited =
                std::regex_replace(xml, damage.field, damage.damaged, std::regex_constants::format_first_only);
            // A pattern that no longer matches would leave the record sound and the case would
            // test nothing. A failure here leaves the lambda, not the test.
            ASSERT_NE(edited, xml) << damage.damaged;
            SaveGame().SetString(damage.key, Base64::Encode(edited));
        });
        // 1e308 is still a finite double, whose limit is about 1.8e308, so this case must be read
        // without an error.
        const bool isSound = std::string_view(damage.damaged).ends_with("1e308");
        EXPECT_THAT(simulation.TakeErrors(), testing::SizeIs(isSound ? 0u : 1u)) << damage.damaged;
        // Gives the game time to save by itself, so that the records decoded below are ones it has
        // written back.
        Wait(11);
        EXPECT_EQ(Occurrences(decoded("CardCollection"), "<CardData"), cards) << damage.damaged;
        EXPECT_EQ(PartsOf(Hub()).levelManager->towers->ActiveCount(), towers) << damage.damaged;
        const std::string money = PartsOf(Hub()).stageActive->Money().ValueString();
        EXPECT_THAT(money, testing::Not(testing::AnyOf(testing::HasSubstr("NaN"), testing::HasSubstr("INF"))));
        // The minus sign is searched for in the whole record. A field that may rightly hold one,
        // such as a date, would make this check fail if it were added to either record.
        for (const char* key : {"CardCollection", "Stage_1"})
            EXPECT_THAT(decoded(key), testing::Not(testing::AnyOf(testing::HasSubstr("NaN"), testing::HasSubstr("INF"),
                                                                  testing::HasSubstr("abc"), testing::HasSubstr("-"))))
                << damage.damaged;
    }
}

// Every amount and every fraction of every record at once: the game plays on, and shows and saves numbers only.
TEST_F(ReleasedSave, NoNumberThatIsNoNumberIsShownOrSaved) {
    constexpr std::array keys{"PlayerState",   "Stage_1",    "MediumCurrency", "PremiumCurrency",
                              "AchievedStats", "OfferState", "tournaments",    "OfflineEarnings"};
    // Gives the last key a record to decode and an amount to damage.
    SaveGame().SetObject("OfflineEarnings", BigValue(500));
    Allow("could not be read and takes its default");
    for (const std::string damaged : {"NaN", "INF", "-INF", "-7", "-1e308", "1e308"}) {
        RelaunchWith([&] {
            for (const char* key : keys) {
                const std::string xml = *Base64::Decode(SaveGame().GetString(key));
                // The first pass replaces each amount whatever its form, the second the decimal
                // fractions elsewhere, such as ">0.5<". Whole numbers outside an amount stay as
                // they are.
                const std::string amounts =
                    std::regex_replace(xml, std::regex("<coreValue>[^<]*<"), "<coreValue>" + damaged + "<");
                SaveGame().SetString(key, Base64::Encode(std::regex_replace(amounts, std::regex(">-?[0-9]+\\.[0-9]+<"),
                                                                            ">" + damaged + "<")));
            }
        });
        Play("autoplay 30");
        // Saves after the play, so that the records checked below hold what the game made of the
        // damaged values.
        PartsOf(Hub()).run.SaveAll();
        // Both spellings are looked for, as number formatting can print either. The lower-case
        // "inf" would also match inside a word such as "info", so a shown text with that in it
        // fails here.
        for (const Ref<Text>& text : FindAll<Text>())
            EXPECT_THAT(text->GetText(),
                        testing::Not(testing::AnyOf(testing::HasSubstr("NaN"), testing::HasSubstr("INF"),
                                                    testing::HasSubstr("nan"), testing::HasSubstr("inf"))))
                << damaged;
        // A minus is refused right after the opening tag of an amount and nowhere else, since
        // these records may hold other values with one.
        for (const char* key : keys)
            EXPECT_THAT(*Base64::Decode(SaveGame().GetString(key)),
                        testing::Not(testing::AnyOf(testing::HasSubstr("NaN"), testing::HasSubstr("INF"),
                                                    testing::HasSubstr("<coreValue>-"))))
                << key << " " << damaged;
    }
}

// Each record cut short or with a changed byte: the game starts on what it can read and keeps what it cannot. Where
// the damage leaves no record that parses, the one line it is told in names the record.
TEST_F(ReleasedSave, DamagedRecordsStillStart) {
    constexpr std::array keys{"PlayerState",   "tutorial_state", "CardCollection", "MediumCurrency", "PremiumCurrency",
                              "AchievedStats", "OfferState",     "tournaments",    "Stage_1"};
    Allow("was set aside");
    for (const char* key : keys) {
        const std::string good = SaveGame().GetString(key);
        ASSERT_FALSE(good.empty()) << key;
        const std::string xml = *Base64::Decode(good);
        std::string flipped = xml;
        // Flips one bit a third of the way in, turning for example 'a' into 'e' or '<' into '8'.
        // The result is encoded again, so the damage lies in the XML and not in the Base64.
        flipped[xml.size() / 3] ^= 0x04;
        // The first text is cut in the Base64 itself. The second is whole Base64 around XML that
        // ends before its closing tags.
        const std::string cut[] = {good.substr(0, good.size() / 2), Base64::Encode(xml.substr(0, xml.size() * 2 / 3))};
        for (const std::string& damaged : {cut[0], cut[1], Base64::Encode(flipped)}) {
            RelaunchWith([&] { SaveGame().SetString(key, damaged); });
            Wait(12);
            EXPECT_TRUE(PartsOf(Hub()).initialized) << key;
            const std::vector<std::string> errors = simulation.TakeErrors();
            // No error is fine as well: a flipped letter inside a text still gives a record that
            // reads. The check of each error below then has nothing to look at and passes.
            EXPECT_LE(errors.size(), 1U) << key;
            EXPECT_THAT(errors, testing::Each(testing::HasSubstr(fmt::format("] {} could not be read", key)))) << key;
        }
        // The flipped record is left out here because it may read whole, and then nothing needs to
        // be kept.
        for (const std::string& damaged : cut) EXPECT_TRUE(IsSetAside(damaged)) << key;
    }
}

}  // namespace
}  // namespace game
