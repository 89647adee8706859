#include "support/EngineTest.h"

namespace {

using namespace engine;

// Looks the animator's objects up again from one of its own clip's events.
class Rebinder : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATION(d, "Rebind", &Rebinder::Rebind);
    }

private:
    void Rebind() {
        const Ref<Animator> animator = GetComponent<Animator>();
        animator->Rebind();
        // A second playback made and dropped within the same step.
        animator->SetFloat("Speed", 1);
        animator->Rebind();
    }
};
REGISTER(Rebinder);

// Counts the events that reach it.
class Tally : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATION(d, "Start", &Tally::Start);
        OPERATION(d, "End", &Tally::End);
    }

    int starts = 0;
    int ends = 0;

private:
    void Start() { ++starts; }
    void End() { ++ends; }
};
REGISTER(Tally);

class AnimatorTest : public EngineTest {
protected:
    Ref<Object> root = Build(R"(
Animator:
  controller:
    parameters: {Go: trigger, Leave: trigger, Speed: 1}
    states:
      Idle: {tracks: {Arm.x: 0}}
      Swing: {speed: Speed, tracks: {Arm.x: [[0, 0], [1, 10]]}, events: [[0.5, Lamp.Show]], next: Rest}
      Rest: {}
      Gone: {tracks: {active: [[0, true], [0.1, false]]}, events: [[0.1, Lamp.Hide]]}
    transitions:
      - {from: Idle, to: Swing, when: Go}
      - {from: Rest, to: Gone, when: Leave}
children: {Arm: {}, Lamp: {active: false}})");
    Ref<Animator> animator = root->GetComponent<Animator>();
};

TEST_F(AnimatorTest, EventsThatAFrameJumpsOverStillFire) {
    animator->SetFloat("Speed", 100);
    animator->SetTrigger("Go");
    Frame();
    EXPECT_TRUE(root->Find("Lamp")->IsActiveSelf());
    EXPECT_EQ(root->Find("Arm")->LocalPosition().x, 10);
}

TEST_F(AnimatorTest, TriggersWaitForTheirTransitionAndHidingStartsOver) {
    animator->SetTrigger("Leave");
    animator->SetTrigger("Go");
    Wait(0.25);
    EXPECT_NEAR(root->Find("Arm")->LocalPosition().x, 2.5, 1e-3);
    animator->SetFloat("Speed", 2);
    Wait(1);
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_FALSE(root->Find("Lamp")->IsActiveSelf());

    root->Show();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetFloat("Speed"), 1);
    EXPECT_EQ(root->Find("Arm")->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, AnEventThatRebindsTheAnimatorEndsTheStepAndStartsOver) {
    const Ref<Object> rebound = Build(R"(
Rebinder: {}
Animator:
  controller:
    parameters: {Speed: 1}
    states:
      Swing: {tracks: {Arm.x: [[0, 0], [1, 10]]}, events: [[0.5, Rebind]], loop: true}
children: {Arm: {}})");
    Wait(0.6);
    const Ref<Animator> swinging = rebound->GetComponent<Animator>();
    EXPECT_EQ(swinging->CurrentState(), "Swing");
    EXPECT_LT(rebound->Find("Arm")->LocalPosition().x, 2);
    Wait(0.3);
    EXPECT_GT(rebound->Find("Arm")->LocalPosition().x, 2);
}

// Each track remembers where among its keys the last pose fell: round every lap and into every state, the pose must
// be what a walk over all the keys gives.
using PoseTest = EngineTest;

TEST_F(PoseTest, APoseIsWhereTheKeysPutItRoundEveryLap) {
    const Ref<Object> root = Build(R"(
Animator:
  controller:
    states:
      Wave:
        loop: true
        tracks:
          Arm.x: [[0, 0], [0.25, 8], [0.25, 2], [0.7, 10], [1, 0]]
          Arm.y: [[0.4, 1], [0.6, 3]]
          Arm.scale: [[0, [1, 2]], [0.5, [3, 6]]]
          Arm.color: [[0, "#00000000"], [1, "#ffffffff"]]
      Drop: {tracks: {Arm.x: [[0, 5], [0.5, 6]]}}
children: {Arm: {SpriteRenderer: {}}})");
    const Ref<Animator> animator = root->GetComponent<Animator>();
    const Ref<Object> arm = root->Find("Arm");
    using Keys = std::vector<std::pair<float, float>>;
    const auto walk = [](const Keys& keys, float time) {
        std::size_t next = 0;
        while (next < keys.size() && !(time < keys[next].first)) ++next;
        if (next == 0 || next == keys.size()) return keys[next == 0 ? 0 : next - 1].second;
        const auto [fromTime, from] = keys[next - 1];
        const auto [toTime, to] = keys[next];
        return glm::mix(from, to, Clamp01((time - fromTime) / (toTime - fromTime)));
    };
    const Keys x{{0, 0}, {0.25f, 8}, {0.25f, 2}, {0.7f, 10}, {1, 0}};
    const Keys y{{0.4f, 1}, {0.6f, 3}};
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        const float time = animator->NormalizedTime();
        ASSERT_EQ(arm->AnchoredPosition().x, walk(x, time)) << "frame " << frame << " at " << time;
        ASSERT_EQ(arm->AnchoredPosition().y, walk(y, time)) << "frame " << frame << " at " << time;
        // Every number of a pair or a colour.
        ASSERT_EQ(arm->LocalScale(), Vec2(walk({{0, 1}, {0.5f, 3}}, time), walk({{0, 2}, {0.5f, 6}}, time)));
        const float shade = walk({{0, 0}, {1, 1}}, time);
        ASSERT_EQ(arm->GetComponent<SpriteRenderer>()->color, (Color{shade, shade, shade, shade}));
    }
    animator->Play("Drop");
    Wait(0.2);
    EXPECT_EQ(arm->AnchoredPosition().x, walk({{0, 5}, {0.5f, 6}}, animator->NormalizedTime() * 0.5f));
}

// A state whose clip has ended is left alone until something its ways out read changes.
class SettledAnimatorTest : public EngineTest {
protected:
    Ref<Object> root = Build(R"(
Tally: {}
Animator:
  controller:
    parameters: {Open: false, Go: trigger, Speed: 1, Unread: 0}
    states:
      Shut: {tracks: {Arm.x: 1}}
      Opening: {speed: Speed, tracks: {Arm.x: [[0, 2], [0.5, 4]]}, events: [[0, Start], [0.5, End]]}
      Open: {tracks: {Arm.x: 5}}
      Gone: {tracks: {Arm.x: 9}}
      Spin: {loop: true, length: 0.5, events: [[0, Start], [0.5, End]]}
    transitions:
      - {from: Shut, to: Opening, when: Open}
      - {from: Opening, to: Open, atEnd: true}
      - {from: Open, to: Gone, when: Go}
      - {from: [Open, Gone], to: Shut, when: not Open}
children: {Arm: {}})");
    Ref<Animator> animator = root->GetComponent<Animator>();
    Ref<Tally> tally = root->GetComponent<Tally>();
    Ref<Object> arm = root->Find("Arm");
};

TEST_F(SettledAnimatorTest, AChangeThatOpensAWayOutIsStillTaken) {
    Wait(0.5);
    arm->SetAnchoredPosition({7, 0});
    // Nothing that the resting state's way out reads: its pose stays as code left it.
    animator->SetFloat("Unread", 3);
    animator->SetFloat("Speed", 0.5);
    animator->SetBool("Open", false);
    animator->SetTrigger("Go");
    Wait(0.5);
    EXPECT_EQ(animator->CurrentState(), "Shut");
    EXPECT_EQ(arm->AnchoredPosition().x, 7);

    // The speed set while it rested holds in the next state.
    animator->SetBool("Open", true);
    Wait(0.25);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    EXPECT_NEAR(arm->AnchoredPosition().x, 2.5, 0.05);
    // The way out at the clip's end needs no parameter; the trigger set long ago is taken on arrival.
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Gone");
    EXPECT_EQ(animator->GetFloat("Go"), 0);
    EXPECT_EQ(arm->AnchoredPosition().x, 9);

    animator->SetBool("Open", false);
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Shut");
    EXPECT_EQ(arm->AnchoredPosition().x, 1);
}

TEST_F(SettledAnimatorTest, ANewControllerWakesASettledAnimator) {
    Wait(0.5);
    const Ref<Object> donor = Build(R"(
Animator: {controller: {states: {Wave: {loop: true, length: 1, tracks: {Arm.x: [[0, 0], [1, 10]]}}}}}
children: {Arm: {}})");
    animator->SetController(donor->GetComponent<Animator>()->Controller());
    Wait(0.5);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    EXPECT_NEAR(arm->AnchoredPosition().x, 5, 0.5);
}

// A value set again is passed by cheaply when it is already set: it must be compared with the values of the controller
// that the animator has now.
TEST_F(SettledAnimatorTest, AValueSetAgainAfterANewControllerReachesIt) {
    animator->SetBool("Open", true);
    Wait(1);
    ASSERT_EQ(animator->CurrentState(), "Open");
    const Ref<Object> donor = Build(R"(
Animator:
  controller:
    parameters: {Open: false}
    states: {Still: {tracks: {Arm.x: 3}}, Moved: {tracks: {Arm.x: 6}}}
    transitions: [{to: Moved, when: Open}]
children: {Arm: {}})");
    animator->SetController(donor->GetComponent<Animator>()->Controller());
    const int open = animator->ParameterIndex("Open");
    animator->SetFloatAt(open, 1);
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Moved");
    EXPECT_EQ(arm->AnchoredPosition().x, 6);

    // The same through a parameter named once, after hiding has put the values back to their defaults.
    AnimatorParameter named("Open");
    root->Hide();
    root->Show();
    ASSERT_EQ(animator->CurrentState(), "Still");
    animator->SetFloatAt(named.In(*animator), 1);
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Moved");
}

TEST_F(SettledAnimatorTest, ItsOwnControllerGivenAgainStartsItOver) {
    animator->SetBool("Open", true);
    Wait(2);
    ASSERT_EQ(animator->CurrentState(), "Open");
    animator->SetController(animator->Controller());
    EXPECT_TRUE(animator->Controller());
    EXPECT_EQ(animator->CurrentState(), "Shut");
    EXPECT_FALSE(animator->GetBool("Open"));
    Frame();
    EXPECT_EQ(arm->AnchoredPosition().x, 1);
}

TEST_F(SettledAnimatorTest, EventsAtAClipsEndsFireOncePerPass) {
    animator->SetBool("Open", true);
    Wait(2);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(tally->starts, 1);
    EXPECT_EQ(tally->ends, 1);
    animator->SetFloat("Unread", 1);
    Wait(1);
    EXPECT_EQ(tally->ends, 1);

    // Again from the start, and then round a loop: its end's events fire before each new lap's.
    animator->Play("Opening");
    Wait(1);
    EXPECT_EQ(tally->starts, 2);
    EXPECT_EQ(tally->ends, 2);
    animator->Play("Spin");
    Wait(1.25);
    EXPECT_EQ(tally->starts, 2 + 3);
    EXPECT_EQ(tally->ends, 2 + 2);
}

TEST_F(SettledAnimatorTest, HidingASettledAnimatorStartsItOver) {
    animator->SetBool("Open", true);
    Wait(2);
    EXPECT_EQ(arm->AnchoredPosition().x, 5);
    root->Hide();
    animator->SetBool("Open", true);
    root->Show();
    EXPECT_EQ(animator->CurrentState(), "Shut");
    EXPECT_EQ(arm->AnchoredPosition().x, 1);
    // Shown again, it answers to the parameter it was given while hidden.
    Wait(0.1);
    EXPECT_EQ(animator->CurrentState(), "Opening");
}

}  // namespace
