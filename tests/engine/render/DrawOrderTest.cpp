#include "engine/EngineSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

// What drawing should find in a tree, counted afresh: the enabled graphics of its active objects. Also counts the
// objects whose own tally of their tree says otherwise.
int Recount(const Object& object, int& wrongTallies) {
    int drawn = 0;
    if (object.IsActiveInHierarchy())
        for (const auto& component : object.Components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->IsEnabled())
                ++drawn;
    for (const Object* child : object.Children()) drawn += Recount(*child, wrongTallies);
    wrongTallies += drawn != object.DrawnGraphics() ? 1 : 0;
    return drawn;
}

int WrongTallies() {
    const World& world = Engine::Current().GetWorld();
    int wrong = 0;
    Recount(world.SceneRoot(), wrong);
    Recount(world.KeptRoot(), wrong);
    return wrong;
}

std::set<const Object*> DrawnObjects() {
    std::set<const Object*> drawn;
    for (const DrawOrder::Item& item : AppLocal<DrawOrder>().Collect()) drawn.insert(&item.graphic->GetObject());
    return drawn;
}

std::set<const Object*> ShouldBeDrawn(const Object& root) {
    std::set<const Object*> drawn;
    for (const Ref<Graphic>& graphic : root.GetComponentsInChildren<Graphic>())
        if (graphic->IsEnabled() && graphic->GetObject().IsActiveInHierarchy()) drawn.insert(&graphic->GetObject());
    return drawn;
}

using DrawOrderTest = EngineTest;

// Drawing passes by the trees that hold nothing drawn, by a tally kept in each object as the tree changes. After
// each change the list holds every graphic that shows and nothing else, and every tally is right: one left too low
// hides a graphic, one left too high only costs time, so both are looked at.
TEST_F(DrawOrderTest, WhatIsDrawnFollowsEveryChangeToTheTree) {
    const Ref<Object> root = Build(R"(
children:
  Shown: {SpriteRenderer: {}}
  Off: {SpriteRenderer: {enabled: false}}
  Holder: {children: {Empty: {}}}
  Hidden: {active: false, children: {Inner: {SpriteRenderer: {}}}}
  Parent: {SpriteRenderer: {enabled: false}, children: {Child: {SpriteRenderer: {}}, Last: {}}})");
    Frame();
    const auto at = [&](std::string_view path) { return root->Find(path); };
    const auto sprite = [&](std::string_view path) { return at(path)->GetComponent<SpriteRenderer>(); };
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a graphic enabled", [&] { sprite("Off")->SetEnabled(true); }},
        {"a graphic disabled", [&] { sprite("Shown")->SetEnabled(false); }},
        {"and enabled again", [&] { sprite("Shown")->SetEnabled(true); }},
        {"a tree shown", [&] { at("Hidden")->Show(); }},
        {"a tree hidden", [&] { at("Hidden")->Hide(); }},
        {"a shown graphic moved into a tree with nothing drawn", [&] { at("Shown")->SetParent(at("Empty")); }},
        {"a hidden graphic moved out of its hidden tree", [&] { at("Inner")->SetParent(root.Get()); }},
        {"a shown graphic moved into a hidden tree", [&] { at("Off")->SetParent(at("Hidden")); }},
        {"a copy made", [&] { Instantiate(*at("Shown"), root.Get()); }},
        {"a tree destroyed at the frame's end",
         [&] {
             at("Holder")->Destroy();
             Frame();
         }},
        {"a tree destroyed at once", [&] { at("Inner")->DestroyImmediate(); }},
        {"a graphic added to a shown object", [&] { at("Shown")->AddComponent<SpriteRenderer>(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_EQ(DrawnObjects(), ShouldBeDrawn(Engine::Current().GetWorld().SceneRoot()));
        EXPECT_EQ(WrongTallies(), 0);
    }
    EXPECT_EQ(DrawnObjects().size(), 2u);
}

// Graphics are drawn by layer, then by order, then, on layers that sort by height, the higher first, and in the
// tree's order among those that tie. The lists come nearly sorted from the walk, or far from it, and change
// from one frame to the next; a tie broken the other way swaps two of them.
TEST_F(DrawOrderTest, GraphicsAreDrawnByLayerOrderAndHeightAndInTreeOrderOnTies) {
    std::string tree = "children:\n";
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i)
        tree += fmt::format("  S{}: {{position: [0, 0], SpriteRenderer: {{sortingLayer: Units}}}}\n", i);
    const Ref<Object> root = Build(tree);
    std::vector<Ref<Object>> objects;
    objects.reserve(kCount + 1);
    for (int i = 0; i < kCount; ++i) objects.push_back(root->Find(fmt::format("S{}", i)));
    const auto sprite = [&](int i) { return objects[i]->GetComponent<SpriteRenderer>(); };
    // The same for each two in a row.
    const auto pairs = [](int i) { return std::floor(static_cast<float>(i) / 2); };
    const std::vector<std::pair<std::string, std::function<void()>>> arrangements{
        {"all tied", [] {}},
        {"a few moved up past ties",
         [&] {
             objects[7]->SetPosition({0, 1});
             objects[30]->SetPosition({0, 1});
             objects[31]->SetPosition({0, 2});
         }},
        {"a later order and an earlier layer",
         [&] {
             sprite(2)->sortingOrder = 1;
             sprite(35)->sortingLayer = SortingLayer::Named("Towers");
         }},
        {"each pair higher than the one before",
         [&] {
             for (int i = 0; i < kCount; ++i) objects[i]->SetPosition({0, pairs(i)});
         }},
        {"one more, at the end of the tree", [&] { objects.push_back(Instantiate(*objects[5], root.Get())); }},
        {"and lower again, in pairs",
         [&] {
             for (int i = 0; i < kCount; ++i) objects[i]->SetPosition({0, -pairs(i)});
         }},
    };
    for (const auto& [what, arrange] : arrangements) {
        SCOPED_TRACE(what);
        arrange();
        std::vector<const Object*> expected;
        expected.reserve(objects.size());
        for (const Ref<Object>& each : objects) expected.push_back(each.Get());
        const auto key = [](const Object* object) {
            const Ref<SpriteRenderer> graphic = object->GetComponent<SpriteRenderer>();
            const bool byHeight = Engine::Current().Settings().sortingLayers[graphic->sortingLayer.index].sortByHeight;
            return std::tuple(graphic->sortingLayer.index, graphic->sortingOrder, byHeight ? -object->Position().y : 0);
        };
        std::ranges::stable_sort(expected, {}, key);
        std::vector<const Object*> drawn;
        for (const DrawOrder::Item& item : AppLocal<DrawOrder>().Collect()) drawn.push_back(&item.graphic->GetObject());
        EXPECT_EQ(drawn, expected);
    }
}

// A long row of siblings is looked at in runs before any is visited. Whatever the runs' edges meet (hidden members,
// disabled graphics, members drawn only through their children, a pool's unused tail), every drawn graphic comes
// once, in the tree's order.
TEST_F(DrawOrderTest, ALongRowOfChildrenIsDrawnInTreeOrderWhateverItsGaps) {
    constexpr int kCount = 70;
    std::string tree = "children:\n";
    for (int i = 0; i < kCount; ++i) {
        const bool hidden = i % 5 == 1;
        const bool off = i % 7 == 3;
        const bool holder = i % 6 == 2;
        tree +=
            fmt::format("  C{}: {{position: [0, 0], active: {}, SpriteRenderer: {{sortingLayer: Units, enabled: {}}}",
                        i, !hidden, !off && i < kCount - 12);
        tree += holder
                    ? fmt::format(
                          ", children: {{K{}: {{position: [0, 0], SpriteRenderer: {{sortingLayer: Units}}}}}}}}\n", i)
                    : "}\n";
    }
    const Ref<Object> root = Build(tree);
    Frame();
    const auto expected = [&] {
        std::vector<std::string> names;
        for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>())
            if (graphic->IsEnabled() && graphic->GetObject().IsActiveInHierarchy())
                names.push_back(graphic->GetObject().Name());
        return names;
    };
    const auto drawn = [] {
        std::vector<std::string> names;
        for (const DrawOrder::Item& item : AppLocal<DrawOrder>().Collect())
            names.push_back(item.graphic->GetObject().Name());
        return names;
    };
    EXPECT_EQ(drawn(), expected());
    EXPECT_GT(drawn().size(), 40u);
    // Runs that now start and end elsewhere.
    root->Find("C0")->Hide();
    root->Find("C16")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    root->Find("C69")->GetComponent<SpriteRenderer>()->SetEnabled(true);
    EXPECT_EQ(drawn(), expected());
}

// Drawing asks only for what shows: a graphic with no colour left, a tree faded to nothing and a tree masked out of the
// view are left out, each coming back, in its place in the whole list, as soon as it shows again.
TEST_F(DrawOrderTest, TheShownListLeavesOutWhatCannotBeSeenUntilItCan) {
    const Ref<Object> root = Build(R"(
children:
  Seen: {SpriteRenderer: {}}
  Clear: {SpriteRenderer: {color: "#ffffff00"}}
  Faded: {CanvasGroup: {alpha: 0}, children: {Inside: {SpriteRenderer: {}}}}
  Away: {position: [100000, 0], size: [10, 10], Mask: {}, children: {Cut: {SpriteRenderer: {}}}}
  Last: {SpriteRenderer: {}})");
    Frame();
    const auto names = [](std::span<const DrawOrder::Item> items) {
        std::vector<std::string> drawn;
        for (const DrawOrder::Item& item : items) drawn.push_back(item.graphic->GetObject().Name());
        return drawn;
    };
    const auto shown = [&] { return names(AppLocal<DrawOrder>().CollectShown(Camera::MainView())); };
    const std::vector<std::string> whole{"Seen", "Clear", "Inside", "Cut", "Last"};
    EXPECT_EQ(names(AppLocal<DrawOrder>().Collect()), whole);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Seen", "Last"}));

    root->Find("Clear")->GetComponent<SpriteRenderer>()->SetAlpha(1);
    root->Find("Faded")->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Seen", "Clear", "Inside", "Last"}));
    root->Find("Away")->SetPosition(Vec2(0));
    EXPECT_EQ(shown(), whole);
    root->Find("Faded")->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Seen", "Clear", "Cut", "Last"}));
}

// Moves its child out of its tree as the tree is destroyed.
class Rescuer : public Component {
protected:
    void OnDestroy() override { GetObject().Find("Rescued")->SetParent(nullptr); }
};
REGISTER(Rescuer);

// The rescued child was marked destroyed with the rest of its tree, and is created again where it lands: its
// graphic is listed once, and what it holds is drawn.
TEST_F(DrawOrderTest, AChildMovedOutOfADyingTreeIsDrawnOnceWithWhatItHolds) {
    const Ref<Object> parent = Build(
        "{name: P, Rescuer: {}, children: {Rescued: {SpriteRenderer: {}, children: {Kid: {SpriteRenderer: {}}}}}}");
    Frame();
    const Ref<Object> rescued = parent->Find("Rescued");
    parent->DestroyImmediate();
    Frame();
    rescued->Hide();
    rescued->Show();
    std::multiset<std::string> drawn;
    for (const DrawOrder::Item& item : AppLocal<DrawOrder>().Collect()) drawn.insert(item.graphic->GetObject().Name());
    EXPECT_EQ(drawn, (std::multiset<std::string>{"Rescued", "Kid"}));
    EXPECT_EQ(WrongTallies(), 0);
}

class DrawOrderPlayTest : public GameTest {};

// The same through the game's own changes: its scenes opened, built ahead and let go, objects kept across scenes,
// pooled and copied, screens opened and closed.
TEST_F(DrawOrderPlayTest, TheTalliesHoldThroughPlay) {
    Launch();
    int frames = 0;
    int framesWrong = 0;
    simulation.onFrame = [&] {
        ++frames;
        framesWrong += WrongTallies() > 0 ? 1 : 0;
    };
    Play("autoplay 120");
    simulation.onFrame = nullptr;
    EXPECT_GT(frames, 1000);
    EXPECT_EQ(framesWrong, 0);
    Engine::Current().GetWorld().DestroyScenes();
    EXPECT_EQ(WrongTallies(), 0);
}

}  // namespace
