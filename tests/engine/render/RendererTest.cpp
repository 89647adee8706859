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

}  // namespace
