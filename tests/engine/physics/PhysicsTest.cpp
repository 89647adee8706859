#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Sentry : public Component {
public:
    std::vector<std::string> seen;

private:
    void OnTriggerEnter(CircleCollider& other) override { seen.push_back("+" + other.Name()); }
    void OnTriggerExit(CircleCollider& other) override { seen.push_back("-" + other.Name()); }
};
REGISTER(Sentry);

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, TriggersSeeGrowthTeleportsAndHidingAndQueriesSeeMovesAtOnce) {
    const Ref<Object> root = Build(R"(
children:
  Post: {CircleCollider: {radius: 1, triggerLayers: [9]}, Sentry: {}}
  A: {layer: 9, position: [3, 0], CircleCollider: {}}
  B: {layer: 9, position: [2, 0], CircleCollider: {}}
  Bystander: {CircleCollider: {}})");
    const auto seen = [&] {
        Wait(0.05);
        return std::exchange(Find<Sentry>()->seen, {});
    };
    EXPECT_THAT(seen(), ElementsAre());
    root->Find("Post")->SetLocalScale(2.6f);
    EXPECT_THAT(seen(), ElementsAre("+A", "+B"));

    root->Find("A")->SetPosition({50, 0});
    std::vector<Ref<CircleCollider>> hits;
    Physics::OverlapCircle({51, 0}, 0.6f, LayerBit(9), hits);
    EXPECT_EQ(hits.size(), 1u);
    root->Find("B")->Hide();
    EXPECT_THAT(seen(), ElementsAre("-A", "-B"));
}

// Each trigger hears only of its own layers, in the order the colliders were enabled, however many share them.
TEST_F(PhysicsTest, TriggersOnDifferentLayersHearOnlyTheirOwnInEnablingOrder) {
    const Ref<Object> root = Build(R"(
children:
  Crows: {CircleCollider: {radius: 5, triggerLayers: [9]}, Sentry: {}}
  Owls: {CircleCollider: {radius: 5, triggerLayers: [8, 9]}, Sentry: {}}
  C: {layer: 9, position: [40, 0], CircleCollider: {}}
  A: {layer: 8, position: [40, 0], CircleCollider: {}}
  B: {layer: 9, position: [40, 0], CircleCollider: {}})");
    for (const char* name : {"C", "A", "B"}) root->Find(name)->SetPosition({1, 0});
    Wait(0.05);
    EXPECT_THAT(root->Find("Crows")->GetComponent<Sentry>()->seen, ElementsAre("+C", "+B"));
    EXPECT_THAT(root->Find("Owls")->GetComponent<Sentry>()->seen, ElementsAre("+C", "+A", "+B"));
}

// Bodies on either side, a wide one far off and ones just touching are found whatever their order along x, and
// heard of in the order they were enabled.
TEST_F(PhysicsTest, ATriggerFindsEveryOverlapInACrowdInEnablingOrder) {
    const Ref<Object> root = Build(R"(
children:
  Post: {CircleCollider: {radius: 1, triggerLayers: [9]}, Sentry: {}}
  Touching: {layer: 9, position: [2, 0], CircleCollider: {radius: 1}}
  Wide: {layer: 9, position: [-10, 0], CircleCollider: {radius: 9}}
  Short: {layer: 9, position: [2.5, 0], CircleCollider: {radius: 0.4}}
  Above: {layer: 9, position: [0.3, 1.2], CircleCollider: {radius: 0.5}}
  Left: {layer: 9, position: [-1.5, -0.5], CircleCollider: {radius: 0.6}})");
    Wait(0.05);
    EXPECT_THAT(Find<Sentry>()->seen, ElementsAre("+Touching", "+Wide", "+Above", "+Left"));
    root->Find("Post")->SetPosition({-12, 0});
    Wait(0.05);
    EXPECT_THAT(Find<Sentry>()->seen,
                ElementsAre("+Touching", "+Wide", "+Above", "+Left", "-Touching", "-Above", "-Left"));
}

}  // namespace
