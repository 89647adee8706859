/*
 * Builds small object trees from content text, drives their components by direct calls, events or
 * simulated time, and checks what reaches the listeners and neighbouring objects. Handlers named
 * in the content, such as Label.PickText, connect one component's event to another's method, so
 * several tests cover that wiring as well. Waits are chosen around the durations set in the
 * content, so the two have to be changed together. Errors a test expects are announced with Allow
 * beforehand or collected with TakeErrors.
 */
#include "game/base/components/BooleanEventHandler.h"
#include "game/base/components/Counter.h"
#include "game/base/components/PickAText.h"
#include "game/base/components/PostionEventHandler.h"
#include "game/base/components/RandomRotation.h"
#include "game/base/components/RotateMe.h"
#include "game/base/components/Scaler.h"
#include "game/base/components/SetParent.h"
#include "game/base/components/SizeCopyOnChange.h"
#include "game/base/components/SlideAlongCollider.h"
#include "game/base/components/TimedComboCounter.h"
#include "game/base/components/TransformCopy.h"
#include "game/base/components/TriggerZone.h"
#include "game/base/pools/ComplexParticleSystem.h"
#include "game/base/pools/EffectPool.h"
#include "game/base/pools/EffectPoolArray.h"
#include "game/base/pools/ParticleEffectStarter.h"
#include "game/base/settings/BoosterSettings.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/values/ScaledCurve.h"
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
    // This is a copy, so it still lists both items in the order they were handed out after the
    // pool's own list has changed.
    const auto handedOut = pool->active;
    ASSERT_EQ(handedOut.size(), 2u);
    EXPECT_EQ(handedOut[1]->GetObject().Position(), Vec2(3, 4));

    // 1.1 seconds have now passed since the first item started and 0.6 since the second. With a
    // time of 1 only the first has run out.
    Wait(0.6);
    EXPECT_FALSE(handedOut[0]->IsActiveSelf());
    EXPECT_TRUE(handedOut[1]->IsActiveSelf());
    // The first item has already gone back by itself. Returning it again must not list it twice,
    // or the comparison with handedOut below would fail.
    pool->Deactivate(*handedOut[0], true);
    pool->ClearActive();
    EXPECT_EQ(pool->inactive, handedOut);

    // The item that went back first is handed out first, which leaves only the second for
    // DestroyInactive.
    EXPECT_EQ(pool->Activate(), handedOut[0]);
    pool->DestroyInactive();
    Frame();
    EXPECT_TRUE(handedOut[0] && !handedOut[1]);

    Allow("has no template");
    pool->prefab = nullptr;
    EXPECT_FALSE(pool->Activate());

    // Every pool of one item type counts with the same ids.
    EXPECT_EQ(EffectPool::IDCount(), 0);
    // Each call gives out the next id. Getting 1 through the base after 0 through EffectPool shows
    // that both names reach the same counter, so the order of the two checks matters.
    EXPECT_EQ(PrefabPool<EffectPoolTimedObject>::IDCount(), 1);
}

TEST_F(Components, LazyInstanceHoldsItsTemplateOnlyWhileItLives) {
    LazyInstance<InfoPopup> lazy;
    lazy.resourcePath.path = "screens/rewards/reimbursement_ui_controller";
    // With false, GetInstance only reports an existing instance: it neither builds one nor loads
    // the template.
    EXPECT_FALSE(lazy.GetInstance(false, nullptr) || lazy.IsLoaded());
    const Ref<InfoPopup> screen = lazy.GetInstance(true, nullptr);
    EXPECT_EQ(lazy.GetInstance(true, nullptr), screen);

    // The living screen must keep its template loaded through this. Closing the screen then
    // releases instance and template together.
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
    // The object was built inactive so that control is set before Show lets the starter run.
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
    // Subtracting -2 raises the counter to 7, and the first rise opens the combo at 1. The fall to
    // 6 scores nothing. The rise to 7 adds 7, making 8, and the rise to 8 would make 16 but stops
    // at the maximum of 10. After 1.1 seconds the combo has lapsed and starts at 1 again.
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
    // Only the height is copied, 40 plus the added 5, and the width of 1 stays.
    EXPECT_EQ(root->Find("Follower")->Size(), Vec2(1, 45));
}

TEST_F(Components, RelaysPassEventsOnThroughContent) {
    const Ref<Object> root = Build(R"(
BooleanEventHandler: {onTrue: Label.PickText, onFalse: Label.Hide}
PostionEventHandler: {offset: [0, 1], onPosition: Label.SetPosition}
children:
  Label: {Text: {}, PickAText: {texts: [only], onEnable: false, onText: Text.SetText}})");
    const Ref<Object> label = root->Find("Label");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "");
    root->GetComponent<BooleanEventHandler>()->Handle(true);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "only");
    // The handler adds its offset of (0, 1) before passing the position on, so the label lands at
    // (2, 3).
    root->GetComponent<PostionEventHandler>()->SetPosition({2, 2});
    EXPECT_EQ(label->Position(), Vec2(2, 3));
    root->GetComponent<BooleanEventHandler>()->Handle(false);
    EXPECT_FALSE(label->IsActiveSelf());
}

TEST_F(Components, TransformToolsTurnScaleAndMoveTheirObjects) {
    const Ref<Object> root = Build(R"(
children:
  Source: {position: [3, 4], RotateMe: {}, Scaler: {baseScale: [2, 4], offset: [1, 1]}}
  Copy: {TransformCopy: {}}
  Spun: {RandomRotation: {atStart: true}}
  Lodger: {position: [7, 0], SetParent: {parent: Source}})");
    const Ref<Object> source = root->Find("Source");
    // Finding Lodger below Source proves the new parent, and its position is unchanged although
    // Source itself stands at (3, 4).
    EXPECT_EQ(source->Find("Lodger")->Position(), Vec2(7, 0));
    source->GetComponent<RotateMe>()->SetLookdir({-1, 0});
    source->GetComponent<Scaler>()->SetScale(0.5f);

    const Ref<Object> copy = root->Find("Copy");
    copy->GetComponent<TransformCopy>()->CopyLocal(source);
    EXPECT_EQ(copy->Position(), Vec2(3, 4));
    EXPECT_NEAR(copy->Rotation(), 90, 1e-3);
    // The scale is the base times the factor plus the offset: (2, 4) times 0.5 plus (1, 1) gives
    // (2, 3).
    EXPECT_EQ(copy->LocalScale(), Vec2(2, 3));
    Frame();
    EXPECT_NE(root->Find("Spun")->Rotation(), 0);
}

TEST_F(Components, ABodyThatEntersAZoneSlidesDownItsBoxAndThenFalls) {
    const Ref<Object> root = Build(R"(
children:
  Chute:
    size: [2, 6]
    CircleCollider: {triggerLayers: [0]}
    TriggerZone: {onEnter: Slide}
    SlideAlongCollider: {boxCollider: ., slideSpeedOverTime: [[0, 1], [1, 1]]}
  Ball: {CircleCollider: {}, Rigidbody: {}})");
    const auto zone = root->Find("Chute")->GetComponent<TriggerZone>();
    const auto ball = root->Find("Ball")->GetComponent<Rigidbody>();
    Wait(0.1);
    EXPECT_FALSE(zone->isEmpty());
    Wait(0.4);
    EXPECT_NEAR(ball->GetObject().Position().y, -1.5, 0.15);
    // The body is kinematic during the slide, so the component moves it rather than gravity.
    EXPECT_TRUE(zone->isEmpty() && ball->isKinematic);
    Wait(1.5);
    // This is farther down than the box's whole height of 6, so the ball must have left it and be
    // falling.
    EXPECT_LT(ball->GetObject().Position().y, -7);
}

TEST_F(Components, LowMemoryDropsUnusedTemplatesExceptInTheQuietTime) {
    Build("LazyUnloader: {}");
    // Loads the template afresh, signals low memory and tells whether a part of the template
    // outlived the next frame.
    const auto survivesTheSignal = [this] {
        // A reference to the root would count as a use.
        const Ref<Object> part = Content::LoadTemplate("kit/window")->Find("Title");
        Engine::Current().onLowMemory.Invoke();
        Frame();
        return static_cast<bool>(part);
    };
    Frame();
    EXPECT_FALSE(survivesTheSignal());
    Wait(3);
    EXPECT_TRUE(survivesTheSignal());
    // About 6 seconds after the first signal but only 3 after the second, templates are dropped
    // again. The quiet time therefore runs from the last signal that was acted on, and an ignored
    // one does not prolong it.
    Wait(3);
    EXPECT_FALSE(survivesTheSignal());
}

TEST_F(Components, AComplexEffectGathersItsSystems) {
    const auto effect =
        Build("{ParticleSystem: {}, children: {Smoke: {ParticleSystem: {}}}}")->AddComponent<ComplexParticleSystem>();
    effect->Get();
    // The effect's own system counts along with that of its child.
    EXPECT_EQ(effect->systems.size(), 2u);
}

TEST_F(Components, EmptyListsAreReportedAndDoNothing) {
    const Ref<Object> object = Build("{EffectPoolArray: {}, PickAText: {onEnable: false}}");
    object->GetComponent<EffectPoolArray>()->Handle({});
    object->GetComponent<PickAText>()->PickText();
    EXPECT_EQ(ScaledCurve(std::vector<Curve::Key>{}).EndTime(), 0);
    EXPECT_EQ(BoosterSettings::Limit({}), 0);
    // One error for each of the four calls above, which otherwise do nothing or return 0.
    EXPECT_EQ(simulation.TakeErrors().size(), 4u);
}

}  // namespace
}  // namespace game
