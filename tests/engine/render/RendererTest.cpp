#include <SDL_render.h>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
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

}  // namespace
