#include "engine/EngineSettings.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class InterfaceTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        canvas = Build("Canvas: {}\nPointerModule: {}\nchildren:\n" + children);
        Frame();
    }
    Object& Part(std::string_view name) const { return *canvas->Find(name); }
    void CountClicks(std::string_view name) {
        Part(name).GetComponent<Button>()->onClick.AddListener(canvas, [this] { ++clicks; });
    }

    Ref<Object> canvas;
    int clicks = 0;
};

TEST_F(InterfaceTest, OnlyAnUncoveredInteractableButtonIsClicked) {
    Show(R"(
  Go: {extends: kit/button, anchor: top-left, position: [200, -100]}
  Cover: {active: false, anchor: fill, CanvasGroup: {}, Image: {color: clear, catchesTouches: true}})");
    CountClicks("Go");
    Play("tap 100,50");
    EXPECT_EQ(clicks, 1);
    Play("drag Go 400,400");
    Part("Cover").Show();
    Play("tap Go");
    EXPECT_EQ(clicks, 1);
    Part("Cover").GetComponent<CanvasGroup>()->blocksTouches = false;
    Play("tap Go");
    EXPECT_EQ(clicks, 2);
    Part("Go").GetComponent<Button>()->SetInteractable(false);
    Play("tap Go");
    EXPECT_EQ(clicks, 2);
}

// Every group from the button up to its top-level object has a say, hidden and not yet created or not.
TEST_F(InterfaceTest, AButtonIsInteractableOnlyWhileEveryGroupAboveItAllows) {
    Show(R"(
  Panel:
    active: false
    CanvasGroup: {interactable: false}
    children:
      Row: {CanvasGroup: {}, children: {Go: {extends: kit/button}}})");
    const Ref<Button> go = Part("Go").GetComponent<Button>();
    EXPECT_FALSE(go->IsInteractable());
    Part("Panel").GetComponent<CanvasGroup>()->interactable = true;
    EXPECT_TRUE(go->IsInteractable());
    Part("Row").GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(go->IsInteractable());
    Part("Row").GetComponent<CanvasGroup>()->interactable = true;
    go->SetInteractable(false);
    EXPECT_FALSE(go->IsInteractable());
}

// A canvas left alone keeps its fit, and follows at once when the camera, the screen or anything else moves it.
TEST_F(InterfaceTest, ACanvasFollowsTheCameraTheScreenAndWhateverMovesIt) {
    const Ref<Object> eye = Build("Camera: {orthographicSize: 5}");
    Show("  Box: {size: [10, 10]}");
    const auto fitted = [&] {
        const Rect view = Camera::MainView();
        const Vec2 fit = Screen::Size() / Engine::Current().Settings().designSize;
        const Vec2 size = Screen::Size() / std::min(fit.x, fit.y);
        return glm::distance(canvas->Position(), view.Center()) < 1e-4f && canvas->Size() == size &&
               std::abs(canvas->WorldScale().y * size.y - view.Size().y) < 1e-4f;
    };
    EXPECT_TRUE(fitted());
    eye->SetPosition({3, 1});
    Frame();
    EXPECT_TRUE(fitted());
    EXPECT_LT(glm::distance(canvas->Position(), Vec2(3, 1)), 1e-4f);
    Engine::Current().screenSize = {768, 1024};
    Frame();
    EXPECT_TRUE(fitted());
    canvas->SetLocalScale(7);
    canvas->SetPosition({-50, 0});
    canvas->SetSize({10, 10});
    Frame();
    EXPECT_TRUE(fitted());
}

// With a notch and a home bar, what fills the canvas runs under them, and everything placed in it (however deep
// in what fills) keeps clear of them; a rectangle placed inside something smaller follows that alone, unless it
// is a picture asked to reach the screen's edge. Without insets every rectangle is exactly what it was.
TEST_F(InterfaceTest, WhatACanvasPlacesKeepsClearOfTheSafeInsets) {
    Show(R"(
  Art: {anchor: fill}
  Page:
    anchor: fill
    children:
      Close: {anchor: top-right, position: [-60, -60], size: 100}
      Footer: {anchor: fill-bottom, size: [0, 120], pivot: [0.5, 0]}
  Bar:
    anchor: fill-top
    size: [0, 200]
    pivot: [0.5, 1]
    children: {Plate: {anchor: fill, ReachScreenEdge: {top: true}}}
  Space: {margin: [0, 240, 0, 300]}
  Window: {size: [600, 400], children: {Corner: {anchor: top-left, position: [40, -40], size: 50}}})");
    const std::vector<std::string> names{"Art", "Page", "Close", "Footer", "Bar", "Space", "Window", "Corner", "Plate"};
    // In the canvas's units, from its bottom left.
    const auto rects = [&] {
        std::vector<Rect> all;
        for (const auto& name : names) {
            const Rect world = Part(name).WorldRect();
            all.push_back({canvas->ToLocal(world.min) + canvas->Size() / 2.0f,
                           canvas->ToLocal(world.max) + canvas->Size() / 2.0f});
        }
        return all;
    };
    const std::vector<Rect> plain = rects();
    const auto near = [](const Rect& a, const Rect& b) {
        return glm::distance(a.min, b.min) < 1e-3f && glm::distance(a.max, b.max) < 1e-3f;
    };
    EXPECT_TRUE(near(plain[0], Rect{{0, 0}, canvas->Size()}));

    // 94 pixels at the top and 68 at the bottom of a 540x960 screen. The design's height now fits between them, so
    // the canvas grows, in its units, to the whole screen.
    Engine::Current().safeInsets = {.top = 94, .bottom = 68};
    Frame();
    const Vec2 size = canvas->Size();
    EXPECT_NEAR(size.y * (960 - 94 - 68) / 960, Engine::Current().Settings().designSize.y, 1e-2);
    const float top = 94 * size.y / 960;
    const float bottom = 68 * size.y / 960;
    const std::vector<Rect> safe = rects();
    EXPECT_TRUE(near(safe[0], Rect{{0, 0}, size}));
    EXPECT_TRUE(near(safe[1], Rect{{0, 0}, size}));
    EXPECT_TRUE(near(safe[2], Rect{{size.x - 110, size.y - top - 110}, {size.x - 10, size.y - top - 10}}));
    EXPECT_TRUE(near(safe[3], Rect{{0, bottom}, {size.x, bottom + 120}}));
    EXPECT_TRUE(near(safe[4], Rect{{0, size.y - top - 200}, {size.x, size.y - top}}));
    EXPECT_TRUE(near(safe[5], Rect{{0, bottom + 300}, {size.x, size.y - top - 240}}));
    // The bar's picture runs up under the notch.
    EXPECT_TRUE(near(safe[8], Rect{{0, size.y - top - 200}, {size.x, size.y}}));
    // The window stands in the middle of the part clear of the insets, and its corner keeps to the window.
    const Vec2 shift = (size - plain[0].Size()) / 2.0f + Vec2(0, (bottom - top) / 2);
    EXPECT_TRUE(near(safe[6], Rect{plain[6].min + shift, plain[6].max + shift}));
    EXPECT_TRUE(near(safe[7], Rect{plain[7].min + shift, plain[7].max + shift}));

    // The world's camera keeps its least view in that part too, around its place, and sees more beyond it.
    const Rect safeView = Camera::MainSafeView();
    EXPECT_LT(glm::distance(WorldToScreen(safeView.min), Vec2(0, 68)), 1e-2f);
    EXPECT_LT(glm::distance(WorldToScreen(safeView.max), Vec2(540, 960 - 94)), 1e-2f);
    EXPECT_LT(glm::distance(safeView.Center(), Vec2(0)), 1e-4f);

    // Turned to a wider screen and back, with the insets gone, the rectangles are those of before, bit for bit.
    Engine::Current().screenSize = {768, 1024};
    Frame();
    Engine::Current().safeInsets = {};
    Engine::Current().screenSize = {540, 960};
    Frame();
    EXPECT_EQ(rects(), plain);
}

TEST_F(InterfaceTest, AListScrollsByDragAndWheelAndClipsItsRows) {
    Show(R"(
  List:
    extends: kit/scroll
    anchor: center
    size: [600, 400]
    children:
      Content/First: {extends: kit/button}
      Content/Gap: {size: 800}
      Content/Last: {extends: kit/button})");
    CountClicks("First");
    CountClicks("Last");
    const auto view = Part("List").GetComponent<ScrollView>();
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
    simulation.Tap(playtest::Sight::PointOf(Part("Last")));
    Play("drag First 270,0\nwait 2");
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-3);
    Play("tap Last");
    EXPECT_EQ(clicks, 1);

    Engine::Current().GetInput().MoveMouse(Screen::Size() / 2.0f);
    Engine::Current().GetInput().TurnWheel(20);
    Wait(0.1);
    EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-3);
}

TEST_F(InterfaceTest, NestedLayoutsFollowTheirChildrenWithinTheFrame) {
    Show(R"(
  Column:
    VerticalLayout: {spacing: 10, fitHeight: true}
    children:
      Grid:
        size: [210, 0]
        GridLayout: {cellSize: 100, spacing: 10, fitHeight: true}
        children: {A: {}, B: {}, C: {}}
      Footer: {size: 50})");
    EXPECT_EQ(Part("Column").Size().y, 270);
    EXPECT_EQ(Part("C").LocalPosition(), Vec2(-55, -55));
    Part("B").Hide();
    Frame();
    EXPECT_EQ(Part("Column").Size().y, 160);
    EXPECT_EQ(Part("C").LocalPosition(), Vec2(55, 0));
}

TEST_F(InterfaceTest, TextStaysInItsBoxAndFollowsTheLanguage) {
    Show("  Note: {size: [200, 90], Text: {term: videoCardNotice, wrap: true}}");
    const auto note = Part("Note").GetComponent<Text>();
    Localization::Get().SetLanguage("Spanish (Mexico)");
    EXPECT_THAT(note->GetText(), testing::StartsWith("Aquí"));

    TextLayout layout;
    layout.Parse(note->GetText());
    layout.Place({40, 1.2f, true, TextAlign::Center, TextVerticalAlign::Middle}, Part("Note").LocalRect());
    for (const TextLayout::Piece& piece : layout.Pieces())
        EXPECT_TRUE(Part("Note").LocalRect().Contains(layout.BoxOf(piece).Center()));

    Part("Note").SetSize({400, 90});
    note->SetText("<link=terms><color=gold>Terms</color></link> a < b");
    EXPECT_EQ(note->PlainText(), "Terms a < b");
    EXPECT_EQ(note->LinkAt(Part("Note").ToWorld({-60, 0})), "terms");
    EXPECT_EQ(note->LinkAt(Part("Note").ToWorld({80, 0})), "");
}

TEST_F(InterfaceTest, ATextFieldTakesTypingOnlyWhileSelected) {
    Show("  Name: {size: 300, Image: {}, TextField: {label: Label, characterLimit: 4}, children: {Label: {Text: {}}}}");
    Play("type no\ntap Name\ntype <Ññúes");
    simulation.PressKey(Key::Erase);
    EXPECT_EQ(Part("Name").GetComponent<TextField>()->GetText(), "Ññú");
}

}  // namespace
