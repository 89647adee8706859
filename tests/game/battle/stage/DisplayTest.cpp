#include "game/battle/stage/creeps/EnemyFluidScript.h"
#include "game/battle/stage/display/HeartScript.h"
#include "game/battle/stage/display/ProgressIconScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/stage/screens/NewBossUI.h"
#include "game/battle/stage/screens/RetryGroup.h"
#include "game/core/HubFixture.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "support/SkipTutorial.h"

namespace game {
namespace {

// The pieces that an island or the HUD may carry, though none does at present.
class StageDisplay : public HubFixture {
protected:
    void SetUp() override { SkipTutorialAndOffer(simulation); }

    template <class Screen>
    static Ref<Screen> Open(const std::string& yaml) {
        const auto screen = Build("extends: kit/popup\nchildren: {Close: null}\n" + yaml)->GetComponent<Screen>();
        screen->Initialize(*PartsOf(Hub()).infoBox);
        screen->RequestPage();
        return screen;
    }
};

TEST_F(StageDisplay, AWaveIconFadesIntoItsColourInASecond) {
    const Ref<Object> object = Build("{Image: {}, ProgressIconScript: {iconWave: .}}");
    const auto icon = object->GetComponent<ProgressIconScript>();
    const Color& colour = object->GetComponent<Image>()->color;
    icon->Initialize(WholeHub());
    icon->Activate();
    Wait(0.5);
    EXPECT_NEAR(colour.r, 0.5, 0.03);
    Wait(1);
    EXPECT_EQ(colour, Color::Black());
    icon->SetLocked();
    Wait(0.5);
    EXPECT_EQ(colour, Color::White());
}

TEST_F(StageDisplay, TheHeartFeelsOnlyCreeps) {
    const auto heart =
        Build("{CircleCollider: {radius: 40, triggerLayers: [9]}, HeartScript: {}}")->GetComponent<HeartScript>();
    Build("{layer: 9, CircleCollider: {}}");
    Wait(0.1);
    EXPECT_FALSE(heart->IsTouched());
    PartsOf(Hub()).levelManager->SpawnEnemy(Wave::NONE, 1, 1);
    Wait(0.1);
    EXPECT_TRUE(heart->IsTouched());
}

TEST_F(StageDisplay, FluidSinksWithTheLife) {
    const Ref<Object> fluid = Build("EnemyFluidScript: {}");
    for (const auto& [life, level] : {std::pair{2.0f, -1.0f}, {0.5f, -1.8f}, {-1.0f, -1.8f}, {0.0f, -2.6f}}) {
        fluid->GetComponent<EnemyFluidScript>()->UpdateHealth(life);
        EXPECT_FLOAT_EQ(fluid->LocalPosition().y, level);
    }
}

TEST_F(StageDisplay, APathsGradientTakesItsColoursInTurnUntilItIsTinted) {
    const Ref<Object> object = Build(R"(
extends: templates/island/path
PathListScript: {useAnimatedGradient: true, colors: ["#ff0000", "#00ff00", "#0000ff"]})");
    const auto path = object->GetComponent<PathListScript>();
    const Gradient& shown = object->GetComponentsInChildren<LineRenderer>().front()->gradient;
    path->Initialize(WholeHub());
    // The first colours come a frame apart, while the countdown catches up.
    Wait(0.1);
    std::vector<Color> newest;
    for (int i = 0; i < 4; ++i) {
        newest.push_back(shown.keys.front().color);
        Wait(0.25);
    }
    EXPECT_THAT(newest, testing::IsSupersetOf({Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff)}));
    EXPECT_EQ(newest.front(), newest.back());

    path->SetPathColor(Color::Black());
    Wait(0.5);
    EXPECT_EQ(shown.keys.size(), 1u);
}

TEST_F(StageDisplay, TheRetryGroupClosesByItself) {
    PartsOf(Hub()).gameSettings->adSettings->lengthBonusPopUpVisible = 2;
    Open<RetryGroup>("RetryGroup: {}");
    ASSERT_TRUE(WaitUntil([] { return PartsOf(Hub()).run.IsInfoView(); }, 10));
    Wait(1.5);
    EXPECT_TRUE(PartsOf(Hub()).run.IsInfoView());
    EXPECT_TRUE(WaitUntil([] { return !PartsOf(Hub()).run.IsInfoView(); }, 2));
}

TEST_F(StageDisplay, TheBossIntroductionFillsInItsTitle) {
    Open<NewBossUI>("NewBossUI: {BossTitle: Title}");
    ASSERT_TRUE(WaitUntil([] { return PartsOf(Hub()).run.IsInfoView(); }, 10));
    EXPECT_EQ(Find<NewBossUI>()->GetObject().Find("Title")->GetComponent<Text>()->GetText(),
              Translate("bossPopupTitle"));
}

}  // namespace
}  // namespace game
