#include "support/EngineTest.h"

#include <random>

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

// A seeded crowd of triggers and bodies, moved about each round, some of them to just touch a trigger: what the
// triggers hear must be what testing every pair would tell them, exits in the order heard of and entries in
// enabling order. One round puts a body far out, where every pair is tested again, and one puts a body nowhere; some
// bodies are mirrored, which turns their radius negative, and each round one is hidden and another shown.
TEST_F(PhysicsTest, TriggersInARandomCrowdHearWhatTestingEveryPairWouldTellThem) {
    std::mt19937 random(23);
    const auto uniform = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    std::string yaml = "children:\n";
    constexpr int kTriggers = 6;
    constexpr int kBodies = 70;
    for (int i = 0; i < kTriggers; ++i)
        yaml += "  T" + std::to_string(i) + ": {CircleCollider: {radius: " + std::to_string(uniform(1, 8)) +
                ", triggerLayers: " + (i % 2 ? "[8, 9]" : "[9]") + "}, Sentry: {}}\n";
    for (int i = 0; i < kBodies; ++i)
        yaml += "  B" + std::to_string(i) + ": {layer: " + std::to_string(std::array{0, 8, 9, 9}[i % 4]) +
                ", scale: " + std::to_string(i % 9 ? uniform(0.5f, 2) : -uniform(2, 6)) +
                ", CircleCollider: {radius: " + std::to_string(i % 7 ? uniform(0, 2) : 0.0f) + "}}\n";
    const Ref<Object> root = Build(yaml);
    const auto children = root->Children();
    const std::vector<Object*> triggers(children.begin(), children.begin() + kTriggers);
    const std::vector<Object*> bodies(children.begin() + kTriggers, children.end());

    std::vector<Object*> enabled = bodies;
    std::vector<std::vector<std::string>> touching(kTriggers);
    for (int round = 0; round < 12; ++round) {
        for (Object* trigger : triggers) trigger->SetPosition({uniform(-20, 20), uniform(-20, 20)});
        for (Object* body : bodies) {
            if (uniform(0, 1) < 0.2f) {
                const Ref<CircleCollider> post = triggers[random() % kTriggers]->GetComponent<CircleCollider>();
                const float reach = post->WorldRadius() + body->GetComponent<CircleCollider>()->WorldRadius();
                body->SetPosition(post->Center() + Vec2(uniform(0, 1) < 0.5f ? reach : -reach, 0));
            } else {
                body->SetPosition({uniform(-30, 30), uniform(-30, 30)});
            }
        }
        if (round == 7) bodies[3]->SetPosition({3e18f, 0});
        if (round == 9) bodies[5]->SetPosition({std::numeric_limits<float>::quiet_NaN(), 0});
        // Shown again, a body is enabled after the rest.
        Object* hidden = bodies[round % kBodies];
        hidden->Hide();
        std::erase(enabled, hidden);
        if (round > 0) {
            bodies[round - 1]->Show();
            enabled.push_back(bodies[round - 1]);
        }
        Wait(0.05);

        for (int t = 0; t < kTriggers; ++t) {
            const CircleCollider& post = *triggers[t]->GetComponent<CircleCollider>();
            std::vector<std::string> now;
            for (const Object* body : enabled) {
                const CircleCollider& other = *body->GetComponent<CircleCollider>();
                const Vec2 between = post.Center() - other.Center();
                const float reach = post.WorldRadius() + other.WorldRadius();
                const bool seen = body->Layer() == 9 || (body->Layer() == 8 && t % 2);
                if (seen && glm::dot(between, between) <= reach * reach) now.push_back(body->Name());
            }
            std::vector<std::string> expected;
            for (const std::string& name : touching[t])
                if (algo::Find(now, name) == now.end()) expected.push_back("-" + name);
            for (const std::string& name : now)
                if (algo::Find(touching[t], name) == touching[t].end()) expected.push_back("+" + name);
            EXPECT_EQ(std::exchange(triggers[t]->GetComponent<Sentry>()->seen, {}), expected)
                << "round " << round << ", trigger " << t;
            touching[t] = now;
        }
    }
}

}  // namespace
