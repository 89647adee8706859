/*
 * Checks the soak's search for numbers that are not finite, both in the described view of a screen
 * and in saved records written as XML. Each record must pass as first written, and must be
 * reported once a number in its text has been overwritten.
 */
#include "game/base/persistence/format/XmlUtility.h"
#include "game/battle/stage/StageState.h"
#include "game/world/tournament/TournamentState.h"
#include "soak/Finite.h"
#include "support/EngineTest.h"

namespace soak {
namespace {

using namespace game;

// The soak's finiteness check must tell a name from a number, both ways.
TEST(SoakFinite, ANameMayReadNaNButANumberMayNot) {
    const std::vector<std::string> names{"NaN", "Infinity"};
    EXPECT_EQ(NotFiniteInView("text \"NaN\"  /Leaderboard/Row1/Name\ntext \"Infinity\"  /Menu/Name\n", names),
              std::nullopt);
    EXPECT_EQ(NotFiniteInView("text \"NaN\"  /AskName/Window/Field/Typed\n", names), std::nullopt);
    // A name excuses only a label that shows that name, whole: not a number that reads the same, nor one it is part of.
    for (const char* view :
         {"text \"NaN\"  /Top/Money\n", "text \"Infinity.INF\"  /Top/Gems\n", "text \"∞\"  /Top/Gems\n",
          "text \"inf K\"  /Shop/Price\n", "text \"NaN: nan\"  /Leaderboard/Row1/Name\n"})
        for (const std::vector<std::string>& named : {std::vector<std::string>{}, names, {"N", "I", "NaN:"}})
            EXPECT_NE(NotFiniteInView(view, named), std::nullopt) << view;

    TournamentState tournament;
    tournament.contestants.resize(1);
    tournament.contestants[0].name = "NaN";
    // Both names read like numbers that are not finite, yet the record must pass, since they stand
    // in fields for names.
    tournament.contestants[0].behaviour.emplace().aiName = "-Infinity";
    tournament.contestants[0].progression = 3;
    const std::string named = XmlUtility::Write(ValueOf(tournament));
    EXPECT_EQ(NotFiniteInRecord(named), std::nullopt) << named;
    std::string counted = named;
    // The 13 characters of "<coreValue>3<" come from the progression of 3 set above. If that text
    // were absent, find would give npos and replace would throw, so an undamaged record cannot
    // slip through.
    counted.replace(counted.find("<coreValue>3<"), 13, "<coreValue>NaN<");
    EXPECT_NE(NotFiniteInRecord(counted), std::nullopt) << counted;

    StageState stage;
    // A known value gives the loop below an exact text to find, "<timeSpentStage>1<", which is 18
    // characters long.
    stage.timeSpentStage = 1;
    const std::string xml = XmlUtility::Write(ValueOf(stage));
    EXPECT_EQ(NotFiniteInRecord(xml), std::nullopt);
    for (const char* number : {"INF", "-INF", "NaN", "Infinity"}) {
        std::string damaged = xml;
        damaged.replace(damaged.find("<timeSpentStage>1<"), 18, fmt::format("<timeSpentStage>{}<", number));
        EXPECT_NE(NotFiniteInRecord(damaged), std::nullopt) << number;
    }
    // 1E+308 is just below the largest double and so still finite.
    EXPECT_TRUE(IsNotFinite("-INF") && IsNotFinite(" NaN") && !IsNotFinite("1E+308") && !IsNotFinite("Stage_1"));
}

}  // namespace
}  // namespace soak
