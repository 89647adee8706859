#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "support/EngineTest.h"

namespace game {

namespace {

using StageContent = EngineTest;

TEST_F(StageContent, PathsAreStraightOrCurved) {
    const auto path = Build(R"(
extends: templates/island/path
children:
  Point1: {PathPointScript: {controlPoint: [5, 5]}}
  Point2: {position: [10, 0]}
  Point3: {position: [20, 0], PathPointScript: {}}
)")
                          ->GetComponent<PathListScript>();
    EXPECT_EQ(path->GetBezierPosition(0, 1, 0.5f), Vec2(5, 2.5f));
    EXPECT_NEAR(path->GetPathDistance(0, 1), 11.47, 0.01);
    EXPECT_EQ(path->GetBezierPosition(1, 2, 1.5f), Vec2(20, 0));
    EXPECT_EQ(path->GetPathDistance(1, 2), 10);
    EXPECT_EQ(path->GetPathDistance(2, 3), 0);
    EXPECT_FALSE(path->GetPoint(-1));
}

TEST_F(StageContent, RefusesWhatTheRulesCannotWorkWith) {
    const std::string stage = "extends: stages/Stage_2\n";
    const std::string path = "extends: templates/island/path\n";
    const std::pair<std::string, const char*> cases[] = {
        {stage + "StageBalanceController: {stageBalanceA: {invasionWaveCount: 2}}", "invasionWaveCount"},
        {stage + "StageBalanceController: {stageBalanceA: {seedIntervalB: 0}}", "seedIntervalB"},
        {stage + "StageBalanceController: {stageBalanceA: {intervalWaveTypeEnemyUnlock: 0}}", "intervalWaveType"},
        {stage + "StageScript: {pathList: []}", "pathList"},
        {R"({extends: scenes/MainGame, children: {Stages: {StageController: {stages: [stages/EventStage_1]}}}})",
         "has no island"},
        {R"({extends: scenes/MainGame, children: {Stages: {StageController: {stages: [stages/Stage_1]}}}})",
         "Island_2 has no stage Stage_2"},
        {path + "children: {Point2: null}", "two points"},
        {path + "children: {Point2: {position: [0, 0]}}", "longer than 0"},
        {path + "children: {Point3: {position: [2, 0], PathTeleporterScript: {}}}", "destination"},
        {path + "PathListScript: {useAnimatedGradient: true}", "colors"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Build(test.first); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(
                                                    std::string("^text:[0-9]+: .*") + test.second)));
    EXPECT_THROW((WaveRewardPattern{15, {3, 0}, {}}.Check()), ContentProblem);
}

// The global wave runs on from one island to the next, and so does the player's layout.
TEST_F(StageContent, IslandsFollowOnAndShareTheirSpots) {
    int nextWave = 0;
    std::vector<std::string> firstSpots;
    for (int number = 1; Content::Exists(Format("stages/Stage_{0}", number)); ++number) {
        SCOPED_TRACE(number);
        const auto stage = Content::LoadTemplate<StageScript>(Format("stages/Stage_{0}", number));
        const StageBalance& balance = *stage->balanceController->stageBalanceA;
        EXPECT_EQ(balance.stageStartWave, nextWave);
        nextWave = balance.stageEndWave + 1;
        EXPECT_EQ((nextWave - balance.stageStartWave) % balance.invasionWaveCount, 0);

        std::vector<std::string> spots;
        for (const auto& spot : stage->GetObject().GetComponentsInChildren<TowerLocationScript>())
            spots.push_back(spot->Name());
        if (number == 1) firstSpots = spots;
        EXPECT_EQ(spots, firstSpots);
    }
    EXPECT_THAT(firstSpots, testing::Contains("Stash7"));
}

}  // namespace

}  // namespace game
