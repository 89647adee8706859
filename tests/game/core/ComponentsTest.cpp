#include "game/core/components/Counter.h"
#include "game/core/components/TimedComboCounter.h"
#include "game/core/pools/EffectPool.h"
#include "game/core/pools/ParticleEffectStarter.h"
#include "game/ui/screens/InfoPopup.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Components = EngineTest;

TEST_F(Components, PoolReusesTheOldestItemAndNeverQueuesOneTwice) {
    const auto pool = Build(R"(
EffectPool: {prefab: Spark}
children: {Spark: {active: false, EffectPoolTimedObject: {time: 1}}})")
                          ->GetComponent<EffectPool>();
    pool->Handle({1, 2});
    Wait(0.5);
    pool->Handle({3, 4});
    const auto handedOut = pool->active;
    ASSERT_EQ(handedOut.size(), 2u);
    EXPECT_EQ(handedOut[1]->GetObject().Position(), Vec2(3, 4));

    Wait(0.6);
    EXPECT_FALSE(handedOut[0]->IsActiveSelf());
    EXPECT_TRUE(handedOut[1]->IsActiveSelf());
    pool->Deactivate(*handedOut[0], true);
    pool->ClearActive();
    EXPECT_EQ(pool->inactive, handedOut);

    EXPECT_EQ(pool->Activate(), handedOut[0]);
    pool->DestroyInactive();
    Frame();
    EXPECT_TRUE(handedOut[0] && !handedOut[1]);

    Allow("has no template");
    pool->prefab = nullptr;
    EXPECT_FALSE(pool->Activate());
}

TEST_F(Components, LazyInstanceHoldsItsTemplateOnlyWhileItLives) {
    LazyInstance<InfoPopup> lazy;
    lazy.resourcePath.path = "screens/reimbursement_ui_controller";
    EXPECT_FALSE(lazy.GetInstance(false, nullptr) || lazy.IsLoaded());
    const Ref<InfoPopup> screen = lazy.GetInstance(true, nullptr);
    EXPECT_EQ(lazy.GetInstance(true, nullptr), screen);

    Content::UnloadUnusedTemplates();
    EXPECT_TRUE(lazy.IsLoaded());
    screen->onClosed.Invoke();
    Frame();
    EXPECT_FALSE(screen || lazy.HasInstance() || lazy.IsLoaded());

    Allow("Could not load the template");
    lazy.resourcePath.path = "screens/no_such_screen";
    EXPECT_FALSE(lazy.GetInstance(true, nullptr));
}

TEST_F(Components, BurstsOfOneFrameArePlayedInOrderAndTheStarterThenSleeps) {
    struct Starter : ParticleEffectStarter<int> {
        using ParticleEffectStarter::control;
        void HandleBurst(const int& info) override { played.push_back(info); }
        std::vector<int> played;
    };
    const Ref<Object> object = Build("{active: false, ParticleSystem: {}}");
    const auto starter = object->AddComponent<Starter>();
    starter->control = object->GetComponent<ParticleSystem>();
    object->Show();
    Frame();
    for (int burst : {1, 2, 3}) starter->Queue(burst);
    Frame();
    EXPECT_THAT(starter->played, ElementsAre(1, 2, 3));
    EXPECT_FALSE(starter->IsEnabled());
}

TEST_F(Components, CountersAnnounceChanges) {
    const Ref<Object> object = Build(R"(
Counter: {lastValue: 5, onValueUp: TimedComboCounter.AddComboScore}
TimedComboCounter: {timeSettings: {start: 1, max: 2}, comboSettings: {start: 1, max: 10}})");
    const auto counter = object->GetComponent<Counter>();
    std::vector<int> scores;
    object->GetComponent<TimedComboCounter>()->onComboCounterChange.AddListener(
        Action<int>::Unowned([&](int score) { scores.push_back(score); }));

    EXPECT_FALSE(counter->SetValue(5));
    counter->Subtract(-2);
    counter->Subtract(1);
    counter->Add(1);
    counter->Add(1);
    Wait(1.1);
    counter->Add(1);
    EXPECT_THAT(scores, ElementsAre(1, 8, 10, 1));
}

TEST_F(Components, SizeFollowerCopiesAFrameAfterAChange) {
    const Ref<Object> root = Build(R"(
children:
  Source: {size: 10, SizeCopyOnChange: {copyTo: Follower, copyHeight: true, add: [0, 5]}}
  Follower: {size: 1})");
    root->Find("Source")->SetSize({30, 40});
    Wait(0.1);
    EXPECT_EQ(root->Find("Follower")->Size(), Vec2(1, 45));
}

}  // namespace
}  // namespace game
