#include <functional>

#include <SDL_render.h>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Counts how often it is drawn, and fails each time if asked to.
class DrawTally : public Graphic {
public:
    void Draw(Painter&) override {
        ++drawn;
        if (fails) throw std::runtime_error(std::string(GetObject().Name()) + " cannot be drawn");
    }

    int drawn = 0;
    bool fails = false;
};
REGISTER(DrawTally);

using RendererTest = EngineTest;

TEST_F(RendererTest, AGraphicThatFailsIsLoggedAndTheOthersAreDrawn) {
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(target);
        const Ref<Object> root =
            Build("children: {A: {DrawTally: {}}, B: {DrawTally: {}}, C: {DrawTally: {}}, D: {DrawTally: {}}}");
        std::vector<Ref<DrawTally>> tallies;
        for (const char* name : {"A", "B", "C", "D"}) tallies.push_back(root->Find(name)->GetComponent<DrawTally>());
        tallies[1]->fails = tallies[2]->fails = true;

        renderer.Draw(Vec2(0), {});
        for (const Ref<DrawTally>& each : tallies) EXPECT_EQ(each->drawn, 1);
        EXPECT_THAT(simulation.TakeErrors(),
                    testing::ElementsAre("Unhandled error: B cannot be drawn", "Unhandled error: C cannot be drawn"));
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// Paints its whole rectangle in its colour.
class Fill : public Graphic {
public:
    void Draw(Painter& painter) override { painter.DrawSprite(Sprite(), GetObject().LocalRect(), color); }
};
REGISTER(Fill);

Uint32 PixelAt(SDL_Renderer* target, SDL_Surface* surface, int x, int y) {
    SDL_RenderFlush(target);
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
}

// The clip is worked out once for each run of items that share it: each item is still cut to its own, and the
// clip follows the picture when it moves from one frame to the next.
TEST_F(RendererTest, EachItemIsCutToItsOwnClipInEveryFrame) {
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(target);
        const Ref<Object> root = Build(R"(
children:
  Under: {size: [1000, 1000], Fill: {color: "#00ff00", sortingOrder: -1}}
  Masked: {size: [10, 10], Mask: {}, children: {Over: {size: [1000, 1000], Fill: {color: "#ff0000"}}}})");
        Frame();
        renderer.Draw(Vec2(0), {});
        EXPECT_EQ(PixelAt(target, surface, 2, 2), 0x00ff00u);
        EXPECT_EQ(PixelAt(target, surface, size.x / 2, size.y / 2), 0xff0000u);

        // The masked item alone, drawn again with the picture moved to the right, past where its clip was.
        root->Find("Under")->Hide();
        renderer.Draw(Vec2(0), {});
        const float zoom = static_cast<float>(size.y) / Camera::MainView().Size().y;
        const int edge = size.x / 2 + static_cast<int>(5 * zoom);
        renderer.Draw(Vec2(60, 0), {});
        EXPECT_EQ(PixelAt(target, surface, edge + 40, size.y / 2), 0xff0000u);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

std::vector<Uint32> Pixels(SDL_Renderer* target, SDL_Surface* surface) {
    SDL_RenderFlush(target);
    const auto* const first = static_cast<const Uint32*>(surface->pixels);
    return {first, first + surface->h * surface->pitch / 4};
}

// A text that looks as it did is sent as it was drawn in the frame before; whatever it depends on that changes has
// it drawn anew, with the same pixels as a renderer that keeps nothing.
TEST_F(RendererTest, AKeptTextIsDrawnAnewWhenAnythingItShowsChanges) {
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(target);
        const Ref<Object> root = Build(R"(
children:
  Back: {size: [1000, 1000], Fill: {color: "#203040", sortingOrder: -1}}
  Group:
    CanvasGroup: {}
    children:
      Label: {scale: 0.02, size: [500, 150], Text: {text: "Ab12", size: 80, outline: 6, shadow: 4}}
  Front: {size: [2, 2], Fill: {color: "#ffd000", sortingOrder: 1}})");
        Object& label = *root->Find("Group/Label");
        const Ref<Text> text = label.GetComponent<Text>();
        const Ref<CanvasGroup> group = root->Find("Group")->GetComponent<CanvasGroup>();
        const std::pair<const char*, std::function<void(bool)>> changes[] = {
            {"its text", [&](bool on) { text->SetText(on ? "21bA" : "Ab12"); }},
            {"its language",
             [&](bool on) {
                 text->SetTerm("reimbursementAccept");
                 Localization::Get().SetLanguage(on ? "Spanish" : "English");
             }},
            {"its font size", [&](bool on) { text->SetFontSize(on ? 60 : 80); }},
            {"its box", [&](bool on) { label.SetSize(on ? Vec2(160, 150) : Vec2(500, 150)); }},
            {"its place", [&](bool on) { label.SetPosition(on ? Vec2(1, 0.5f) : Vec2(0)); }},
            {"its colour", [&](bool on) { text->color = on ? Color::Hex(0xff8000) : Color(); }},
            {"its tint", [&](bool on) { text->tint = on ? Color::Hex(0x40ff40) : Color(); }},
            {"its outline", [&](bool on) { text->outline = on ? 3 : 6; }},
            {"its outline's colour",
             [&](bool on) { text->outlineColor = on ? Color::Hex(0xff0000) : Color::Hex(0x1d2545); }},
            {"its shadow's colour",
             [&](bool on) { text->shadowColor = on ? Color::Hex(0x00ffff) : Color::Hex(0x1d2545); }},
            {"its group's fade", [&](bool on) { group->alpha = on ? 0.5f : 1; }},
        };
        const auto drawWhole = [&] {
            Frame();
            renderer.Draw(Vec2(0), {});
            renderer.CompletePictures();
            renderer.Draw(Vec2(0), {});
        };
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            // Every picture either look needs is in, so that nothing new is asked of the atlas in between.
            change(true);
            drawWhole();
            change(false);
            drawWhole();
            // Sent again, it comes out as a renderer that keeps nothing draws it, in as many batches. It is noted once,
            // kept the second time it comes out the same, sent again from the third.
            const auto keepAndSendAgain = [&] {
                for (int i = 0; i < 3; ++i) renderer.Draw(Vec2(0), {});
            };
            keepAndSendAgain();
            ASSERT_EQ(renderer.DrawnAsBefore(), 1);
            const std::vector<Uint32> before = Pixels(target, surface);
            const int beforeCalls = renderer.DrawCalls();
            renderer.SetKeepsDrawings(false);
            renderer.Draw(Vec2(0), {});
            renderer.SetKeepsDrawings(true);
            EXPECT_TRUE(before == Pixels(target, surface));
            EXPECT_EQ(beforeCalls, renderer.DrawCalls());
            keepAndSendAgain();
            ASSERT_EQ(renderer.DrawnAsBefore(), 1);

            change(true);
            Frame();
            renderer.Draw(Vec2(0), {});
            // Moved and still whole on the screen, it is sent again from its new place; any other change has it
            // drawn anew.
            EXPECT_EQ(renderer.DrawnAsBefore(), std::string_view(what) == "its place" ? 1 : 0);
            const std::vector<Uint32> kept = Pixels(target, surface);
            const int keptCalls = renderer.DrawCalls();
            renderer.SetKeepsDrawings(false);
            renderer.Draw(Vec2(0), {});
            renderer.SetKeepsDrawings(true);
            EXPECT_EQ(keptCalls, renderer.DrawCalls());
            EXPECT_TRUE(kept != before);
            EXPECT_TRUE(kept == Pixels(target, surface));
            change(false);
        }

        // Glyphs never drawn before stand in at first, and are drawn for what they are once they have come.
        text->SetText("Wxyz");
        Frame();
        renderer.Draw(Vec2(0), {});
        renderer.Draw(Vec2(0), {});
        renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        renderer.Draw(Vec2(0), {});
        const std::vector<Uint32> come = Pixels(target, surface);
        renderer.SetKeepsDrawings(false);
        renderer.Draw(Vec2(0), {});
        EXPECT_TRUE(come == Pixels(target, surface));

        // Drawn alone, it is sent again frame after frame: its pictures stay in the atlas as long as a drawing's
        // would, longer than the atlas keeps a page that nothing draws from.
        root->Find("Back")->Hide();
        root->Find("Front")->Hide();
        renderer.SetKeepsDrawings(true);
        constexpr int kFrames = 200;
        int sentAgain = 0;
        for (int i = 0; i < kFrames; ++i) {
            renderer.Draw(Vec2(0), {});
            sentAgain += renderer.DrawnAsBefore();
        }
        EXPECT_EQ(sentAgain, kFrames - 2);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// Kept texts spread over more than one page of the atlas, with fills between them that come and go, so that a text
// sent again starts a batch of its own or joins another's. Each frame has the pixels and the batches of a renderer
// that keeps nothing.
TEST_F(RendererTest, KeptTextsAreSentAgainAsDrawnWhateverTheirNeighbours) {
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(target);
        const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::string scene = "children:\n";
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const float x = -8.0f + static_cast<float>(i % 8) * 2.2f;
            const float y = -4.0f + static_cast<float>(i / 8) * 1.1f;
            scene += fmt::format(
                "  T{}: {{position: [{}, {}], scale: 0.02, size: [400, 400], Text: {{text: \"{}\", "
                "size: 400, outline: 6, shadow: 4, sortingOrder: {}}}}}\n",
                i, x, y, letters[i], 2 * i);
            scene += fmt::format(
                "  F{}: {{position: [{}, {}], size: [0.5, 0.5], Fill: {{color: \"#40c040\", "
                "sortingOrder: {}}}}}\n",
                i, x + 0.5f, y, 2 * i + 1);
        }
        scene +=
            "  Masked: {size: [10, 3], Mask: {}, children: {Label: {scale: 0.02, size: [500, 150], "
            "Text: {text: \"Ab12\", size: 80, sortingOrder: 200}}}}\n";
        const Ref<Object> root = Build(scene);
        const auto fills = [&](std::size_t step, bool shown) {
            for (std::size_t i = 0; i < letters.size(); i += step) {
                Object& fill = *root->Find(fmt::format("F{}", i));
                if (shown)
                    fill.Show();
                else
                    fill.Hide();
            }
        };
        Frame();
        renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        const auto sentAsFresh = [&](const std::string& what, int settle) {
            Frame();
            for (int i = 0; i < settle; ++i) renderer.Draw(Vec2(0), {});
            renderer.Draw(Vec2(0), {});
            const int sentAgain = renderer.DrawnAsBefore();
            const int batches = renderer.DrawCalls();
            const std::vector<Uint32> kept = Pixels(target, surface);
            renderer.SetKeepsDrawings(false);
            renderer.Draw(Vec2(0), {});
            renderer.SetKeepsDrawings(true);
            const std::vector<Uint32> fresh = Pixels(target, surface);
            EXPECT_EQ(batches, renderer.DrawCalls()) << what;
            EXPECT_EQ(std::ranges::mismatch(kept, fresh).in1, kept.end()) << what;
            return sentAgain;
        };
        EXPECT_GT(sentAsFresh("every fill shown", 3), static_cast<int>(letters.size()) / 2);
        fills(2, false);
        sentAsFresh("every other fill hidden after the texts were kept", 0);
        sentAsFresh("every other fill hidden, kept so", 3);
        fills(2, true);
        sentAsFresh("the fills shown again", 0);
        fills(1, false);
        sentAsFresh("every fill hidden", 3);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// A text with a glyph still to come, with nothing near enough to stand in for it, draws nothing rather than a word
// with a letter missing, and is drawn whole in the frame after the glyph has come.
TEST_F(RendererTest, ATextIsDrawnWholeOrNotAtAll) {
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        const std::string scene = R"(
children:
  Back: {size: [1000, 1000], Fill: {color: "#203040", sortingOrder: -1}}
  Label: {scale: 0.02, size: [500, 150], Text: {text: "Ab", size: 80, outline: 6, shadow: 4}})";
        // Alone, the text's glyphs begin the frame's first batch rather than join the background's.
        const struct {
            const char* what;
            bool alone;
            std::function<void(Text&)> change;
        } changes[] = {
            {"a letter never drawn", false, [](Text& text) { text.SetText("Abq"); }},
            {"an outline at a width never drawn", false, [](Text& text) { text.outline = 30; }},
            {"a letter never drawn, alone on the screen", true, [](Text& text) { text.SetText("Abq"); }},
        };
        for (const auto& [what, alone, change] : changes) {
            SCOPED_TRACE(what);
            Renderer renderer(target);
            const Ref<Object> root = Build(scene);
            if (alone) root->Find("Back")->Hide();
            Object& label = *root->Find("Label");
            label.Hide();
            Frame();
            renderer.Draw(Vec2(0), {});
            const std::vector<Uint32> without = Pixels(target, surface);
            const int callsWithout = renderer.DrawCalls();
            label.Show();
            Frame();
            renderer.Draw(Vec2(0), {});
            renderer.CompletePictures();
            renderer.Draw(Vec2(0), {});
            ASSERT_TRUE(without != Pixels(target, surface));

            change(*label.GetComponent<Text>());
            Frame();
            renderer.Draw(Vec2(0), {});
            EXPECT_FALSE(renderer.IsComplete());
            EXPECT_TRUE(without == Pixels(target, surface));
            EXPECT_EQ(callsWithout, renderer.DrawCalls());
            renderer.CompletePictures();
            renderer.Draw(Vec2(0), {});
            const std::vector<Uint32> whole = Pixels(target, surface);

            // As a renderer that had every glyph from the start draws it.
            Renderer fresh(target);
            fresh.SetKeepsDrawings(false);
            fresh.Draw(Vec2(0), {});
            fresh.CompletePictures();
            fresh.Draw(Vec2(0), {});
            EXPECT_TRUE(whole == Pixels(target, surface));
            root->DestroyImmediate();
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// A kept text under a mask that shrinks is cut to the new clip.
TEST_F(RendererTest, AKeptTextIsCutToItsMaskAsItShrinks) {
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(target);
        const Ref<Object> root = Build(R"(
children:
  Masked: {size: [10, 3], Mask: {}, children: {Label: {scale: 0.02, size: [500, 150], Text: {text: "Ab12", size: 80}}}})");
        Frame();
        renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        for (int i = 0; i < 4; ++i) renderer.Draw(Vec2(0), {});
        root->Find("Masked")->SetSize(Vec2(3, 3));
        Frame();
        renderer.Draw(Vec2(0), {});
        const std::vector<Uint32> kept = Pixels(target, surface);
        renderer.SetKeepsDrawings(false);
        renderer.Draw(Vec2(0), {});
        EXPECT_EQ(std::ranges::mismatch(kept, Pixels(target, surface)).in1, kept.end());
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// An icon in a kept text is drawn from a picture rasterised for the window's scale. Across a small change of window,
// what is held stands in until the new scale has settled; then the text is drawn anew from a picture of the new
// scale, as a renderer that keeps nothing draws it.
TEST_F(RendererTest, AKeptTextTakesItsIconAtTheWindowsNewScale) {
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(target);
        const Ref<Object> root = Build(R"(
children:
  Label: {scale: 0.05, size: [500, 500], Text: {text: "<sprite=icons/coin>", size: 300}})");
        Frame();
        renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        for (int i = 0; i < 3; ++i) renderer.Draw(Vec2(0), {});
        ASSERT_EQ(renderer.DrawnAsBefore(), 1);
        const std::vector<Uint32> first = Pixels(target, surface);

        Engine::Current().screenSize = Vec2(size) * 0.97f;
        Frame();
        for (int i = 0; i < 40; ++i) renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        for (int i = 0; i < 3; ++i) renderer.Draw(Vec2(0), {});
        EXPECT_EQ(renderer.DrawnAsBefore(), 1);
        const std::vector<Uint32> kept = Pixels(target, surface);
        renderer.SetKeepsDrawings(false);
        renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        renderer.Draw(Vec2(0), {});
        EXPECT_TRUE(kept != first);
        EXPECT_EQ(std::ranges::mismatch(kept, Pixels(target, surface)).in1, kept.end());
        Engine::Current().screenSize = Vec2(size);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// Two renderers of one scene, one keeping drawings and one not, each on a surface of its own.
class TwoRenderers {
public:
    TwoRenderers() {
        for (Side& side : sides) {
            const glm::ivec2 size = Screen::Size();
            side.surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
            side.target = SDL_CreateSoftwareRenderer(side.surface);
            side.renderer = std::make_unique<Renderer>(side.target);
        }
        sides[1].renderer->SetKeepsDrawings(false);
    }
    ~TwoRenderers() {
        for (Side& side : sides) {
            side.renderer.reset();
            SDL_DestroyRenderer(side.target);
            SDL_FreeSurface(side.surface);
        }
    }
    void Draw() {
        for (Side& side : sides) side.renderer->Draw(Vec2(0), {});
    }
    void CompletePictures() {
        for (Side& side : sides) side.renderer->CompletePictures();
    }
    const Renderer& Keeping() const { return *sides[0].renderer; }
    std::vector<Uint32> Pixels(int side) const { return ::Pixels(sides[side].target, sides[side].surface); }
    bool Same() const {
        const std::vector<Uint32> kept = Pixels(0);
        return std::ranges::mismatch(kept, Pixels(1)).in1 == kept.end() &&
               sides[0].renderer->DrawCalls() == sides[1].renderer->DrawCalls();
    }

private:
    struct Side {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* target = nullptr;
        std::unique_ptr<Renderer> renderer;
    };
    std::array<Side, 2> sides;
};

// A text that moves is sent again from its new place, and comes out as it would be drawn there: across the edge of
// its mask and off the screen's edge, where it is drawn anew and cut.
TEST_F(RendererTest, AMovingTextComesOutAsItWouldBeDrawnWhereItIs) {
    TwoRenderers renderers;
    const float halfWidth = Camera::MainView().Size().x / 2;
    const Ref<Object> root = Build(fmt::format(R"(
children:
  Masked: {{size: [{}, 3], Mask: {{}}, children: {{Inside: {{scale: 0.01, size: [300, 150], Text: {{text: "Ab12", size: 80, outline: 6}}}}}}}}
  Free: {{scale: 0.01, size: [300, 150], Text: {{text: "<sprite=icons/coin>x3", size: 80, shadow: 4}}}})",
                                               halfWidth));
    Object& inside = *root->Find("Masked/Inside");
    Object& free = *root->Find("Free");
    Frame();
    renderers.Draw();
    renderers.CompletePictures();
    int sentAgain = 0;
    constexpr int kSteps = 60;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        // Not a whole pixel a step, so that the places are worked out anew from fractions.
        const float along = static_cast<float>(step) * 0.07f;
        inside.SetPosition({-1.5f + along, 0.1f * static_cast<float>(step % 3)});
        free.SetPosition({halfWidth - 4 + along, -3});
        Frame();
        renderers.Draw();
        sentAgain += renderers.Keeping().DrawnAsBefore();
        ASSERT_TRUE(renderers.Same());
    }
    // Most steps, for each text, once each has been kept and until it reaches an edge.
    EXPECT_GT(sentAgain, kSteps);
}

// A picture asked for anew, anywhere, leaves the kept texts sent again, and they come out as drawn once it is in.
TEST_F(RendererTest, KeptTextsStayKeptWhileANewPictureComes) {
    TwoRenderers renderers;
    const Ref<Object> root = Build(R"(
children:
  Kept: {scale: 0.02, size: [500, 150], Text: {text: "Ab12", size: 80}}
  New: {position: [0, 3], scale: 0.02, size: [500, 150], Text: {text: "", size: 80}})");
    const Ref<Text> fresh = root->Find("New")->GetComponent<Text>();
    Frame();
    renderers.Draw();
    renderers.CompletePictures();
    for (int i = 0; i < 3; ++i) renderers.Draw();
    ASSERT_EQ(renderers.Keeping().DrawnAsBefore(), 2);

    // The new glyphs stand in, and are asked for, in the first frame; the kept text is drawn before them in it.
    fresh->SetText("Qz");
    Frame();
    for (int i = 0; i < 2; ++i) {
        renderers.Draw();
        EXPECT_EQ(renderers.Keeping().DrawnAsBefore(), 1);
    }
    renderers.CompletePictures();
    for (int i = 0; i < 3; ++i) renderers.Draw();
    EXPECT_EQ(renderers.Keeping().DrawnAsBefore(), 2);
    EXPECT_TRUE(renderers.Same());
    EXPECT_TRUE(renderers.Pixels(0) != std::vector<Uint32>(renderers.Pixels(0).size(), renderers.Pixels(0)[0]));
}

// A change of the transform that is not a move (a scale, a turn or a flip, of the text or of its parent) is drawn
// anew, never sent again from the vertices kept where it was.
TEST_F(RendererTest, AKeptTextThatTurnsOrGrowsIsDrawnAnew) {
    TwoRenderers renderers;
    const Ref<Object> root = Build(R"(
children:
  Parent: {children: {Label: {scale: 0.02, size: [500, 150], Text: {text: "Ab12", size: 80}}}})");
    Object& parent = *root->Find("Parent");
    Object& label = *root->Find("Parent/Label");
    const std::pair<const char*, std::function<void(bool)>> changes[] = {
        {"scale", [&](bool on) { label.SetLocalScale(on ? 0.021f : 0.02f); }},
        {"rotation", [&](bool on) { label.SetLocalRotation(on ? 5.0f : 0.0f); }},
        {"flip", [&](bool on) { label.SetLocalScale(on ? Vec2(-0.02f, 0.02f) : Vec2(0.02f)); }},
        {"parent scale", [&](bool on) { parent.SetLocalScale(on ? 1.05f : 1.0f); }},
        {"parent rotation", [&](bool on) { parent.SetLocalRotation(on ? 180.0f : 0.0f); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change(true);
        Frame();
        renderers.Draw();
        renderers.CompletePictures();
        change(false);
        Frame();
        renderers.Draw();
        renderers.CompletePictures();
        for (int i = 0; i < 3; ++i) renderers.Draw();
        ASSERT_EQ(renderers.Keeping().DrawnAsBefore(), 1);
        change(true);
        Frame();
        renderers.Draw();
        EXPECT_EQ(renderers.Keeping().DrawnAsBefore(), 0);
        EXPECT_TRUE(renderers.Same());
        change(false);
    }
}

// A text that comes back onto the screen from beyond its edge is drawn whole where it is, though its kept drawing
// left out the glyphs that were off the screen.
TEST_F(RendererTest, ATextComingBackOnScreenComesOutAsItWouldBeDrawnWhereItIs) {
    TwoRenderers renderers;
    const float halfWidth = Camera::MainView().Size().x / 2;
    const Ref<Object> root = Build(R"(
children:
  Free: {scale: 0.01, size: [300, 150], Text: {text: "Ab12", size: 80}})");
    Object& free = *root->Find("Free");
    Frame();
    renderers.Draw();
    renderers.CompletePictures();
    for (int step = 0; step < 80; ++step) {
        SCOPED_TRACE(step);
        free.SetPosition({halfWidth + 2 - 0.09f * static_cast<float>(step), 0.37f});
        Frame();
        renderers.Draw();
        ASSERT_TRUE(renderers.Same());
    }
}

}  // namespace
