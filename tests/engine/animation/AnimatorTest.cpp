#include "support/EngineTest.h"

namespace {

using namespace engine;

// Looks the animator's objects up again from one of its own clip's events.
class Rebinder : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        d.Operation("Rebind", &Rebinder::Rebind);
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

}  // namespace
