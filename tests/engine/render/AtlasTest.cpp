#include <SDL_render.h>

#include <deque>
#include <filesystem>

#include "engine/render/Atlas.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

constexpr float kScale = 0.5f;
// Far more frames than the atlas waits before it takes a new scale or lets a page go.
constexpr int kManyFrames = 400;

class AtlasTest : public EngineTest {
protected:
    // SDL's software renderer needs no display, and no graphics driver that keeps memory past the end.
    AtlasTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)),
          target(SDL_CreateSoftwareRenderer(surface)) {}
    ~AtlasTest() override {
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }

    Atlas MakeAtlas(int workers) { return Atlas(target, workers); }

    // Asks until the picture is in, as frames would.
    static Atlas::Region Whole(Atlas& atlas, const std::function<Atlas::Region()>& ask, float scale = kScale) {
        atlas.BeginFrame(scale);
        ask();
        atlas.Complete();
        atlas.BeginFrame(scale);
        Atlas::Region region = ask();
        EXPECT_TRUE(atlas.IsComplete());
        return region;
    }

    // What the region shows when drawn over the whole target.
    std::vector<std::uint32_t> Shown(const Atlas::Region& region) {
        const SDL_Color white{255, 255, 255, 255};
        const std::array<SDL_Vertex, 4> corners{{{{0, 0}, white, {region.from.x, region.to.y}},
                                                 {{16, 0}, white, {region.to.x, region.to.y}},
                                                 {{0, 16}, white, {region.from.x, region.from.y}},
                                                 {{16, 16}, white, {region.to.x, region.from.y}}}};
        const std::array indices{0, 1, 2, 2, 1, 3};
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        SDL_RenderGeometry(target, region.texture, corners.data(), 4, indices.data(), 6);
        SDL_RenderFlush(target);
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        return {pixels, pixels + 16 * 16};
    }

    SDL_Surface* surface;
    SDL_Renderer* target;
    const Sprite coin = Sprite::Find("icons/coin");
    // At a scale of 2, larger than a page, so it gets a texture of its own.
    const Sprite island = Sprite::Find("islands/island_7");
};

TEST_F(AtlasTest, APictureComesInLaterWithWorkersOrWithout) {
    for (const int workers : {0, 2}) {
        Atlas atlas = MakeAtlas(workers);
        atlas.BeginFrame(kScale);
        const Atlas::Region first = atlas.For(coin, 60);
        EXPECT_EQ(first.texture, nullptr) << workers << " workers";
        EXPECT_FALSE(atlas.IsComplete()) << workers << " workers";

        const Atlas::Region whole = Whole(atlas, [&] { return atlas.For(coin, 60); });
        EXPECT_NE(whole.texture, nullptr);
        EXPECT_NE(whole.from, whole.to);
        const Atlas::Region glyph = Whole(atlas, [&] { return atlas.ForGlyph(U'g', 30, 0); });
        EXPECT_NE(glyph.texture, nullptr);
        // A descender reaches below the baseline.
        EXPECT_LT(glyph.box.min.y, 0);
    }
}

// Without workers the game thread rasterises what was asked at the start of the frames that follow, a few
// milliseconds' worth in each, so that a screen full of new pictures does not come in one long frame.
TEST_F(AtlasTest, WithoutWorkersAScreensPicturesComeInOverSeveralFrames) {
    Atlas atlas = MakeAtlas(0);
    std::vector<Sprite> pictures;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ISLEKEEP_TESTS_FOLDER) / "../content/art/icons"))
        if (entry.path().extension() == ".svg")
            pictures.push_back(Sprite::Find("icons/" + entry.path().stem().string()));
    ASSERT_GT(pictures.size(), 30u);
    const auto ready = [&] {
        return algo::CountIf(pictures, [&](Sprite picture) { return atlas.For(picture, 400).texture != nullptr; });
    };

    atlas.BeginFrame(2);
    EXPECT_EQ(ready(), 0);
    int frames = 0;
    std::vector<std::ptrdiff_t> readyByFrame;
    while (readyByFrame.empty() || (readyByFrame.back() < std::ssize(pictures) && frames < kManyFrames)) {
        atlas.BeginFrame(2);
        ++frames;
        readyByFrame.push_back(ready());
    }
    EXPECT_EQ(readyByFrame.back(), std::ssize(pictures));
    EXPECT_GT(readyByFrame.front(), 0);
    EXPECT_TRUE(std::is_sorted(readyByFrame.begin(), readyByFrame.end()));
    EXPECT_TRUE(atlas.IsComplete());
}

TEST(RasteriserTest, WithoutWorkersJobsWaitForTheGameThreadAndRunInTurn) {
    Rasteriser rasteriser(0);
    std::vector<int> ran;
    for (int job = 0; job < 4; ++job)
        rasteriser.Add(static_cast<std::uint64_t>(job), [&ran, job] {
            ran.push_back(job);
            if (job == 1) throw std::runtime_error("no picture");
            return Rasteriser::Picture{};
        });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(rasteriser.Outstanding(), 4);

    // However small the budget, a frame takes one job on.
    rasteriser.RunFor(std::chrono::microseconds(0));
    EXPECT_EQ(ran, std::vector{0});
    rasteriser.AwaitAll();
    EXPECT_EQ(ran, (std::vector{0, 1, 2, 3}));
    std::vector<std::string> errors;
    while (const auto result = rasteriser.TakeFinished()) errors.push_back(result->error);
    EXPECT_EQ(errors, (std::vector<std::string>{"", "no picture", "", ""}));
    EXPECT_EQ(rasteriser.Outstanding(), 0);
}

// A text waits on every one of its glyphs: they go ahead of the pictures waiting, in the order they came.
TEST(RasteriserTest, UrgentJobsRunBeforeTheOthersInTheOrderTheyCame) {
    Rasteriser rasteriser(0);
    std::vector<int> ran;
    const auto add = [&](int job, bool urgent) {
        rasteriser.Add(
            static_cast<std::uint64_t>(job),
            [&ran, job] {
                ran.push_back(job);
                return Rasteriser::Picture{};
            },
            urgent);
    };
    add(0, false);
    add(1, false);
    add(2, true);
    add(3, true);
    rasteriser.RunFor(std::chrono::microseconds(0));
    add(4, true);
    add(5, false);
    rasteriser.AwaitAll();
    EXPECT_EQ(ran, (std::vector{2, 3, 4, 0, 1, 5}));
}

TEST_F(AtlasTest, WhileTheScaleKeepsChangingPicturesAreStretchedAndRasterisedAfreshOnceItSettles) {
    Atlas atlas = MakeAtlas(1);
    const Atlas::Region before = Whole(atlas, [&] { return atlas.For(coin, 60); });
    const Atlas::Region glyphBefore = Whole(atlas, [&] { return atlas.ForGlyph(U'A', 30, 0.1f); });
    const std::size_t held = atlas.PixelsHeld();

    for (int frame = 0; frame < 30; ++frame) {
        const float scale = kScale + 0.01f * static_cast<float>(frame + 1);
        atlas.BeginFrame(scale);
        const float grown = scale / kScale;
        EXPECT_EQ(atlas.For(coin, 60 * grown).texture, before.texture);
        EXPECT_EQ(atlas.ForGlyph(U'A', 30 * grown, 0.1f).texture, glyphBefore.texture);
        EXPECT_FALSE(atlas.IsComplete());
    }
    EXPECT_EQ(atlas.PixelsHeld(), held);

    const float settled = kScale + 0.3f;
    for (int frame = 0; frame < 20; ++frame) {
        atlas.BeginFrame(settled);
        atlas.For(coin, 60 * settled / kScale);
        atlas.ForGlyph(U'A', 30 * settled / kScale, 0.1f);
    }
    atlas.Complete();
    atlas.BeginFrame(settled);
    const Atlas::Region after = atlas.For(coin, 60 * settled / kScale);
    atlas.ForGlyph(U'A', 30 * settled / kScale, 0.1f);
    EXPECT_TRUE(atlas.IsComplete());
    EXPECT_NE(glm::vec4(after.from, after.to), glm::vec4(before.from, before.to));
}

TEST_F(AtlasTest, APageNothingDrawsFromIsLetGo) {
    Atlas atlas = MakeAtlas(1);
    Whole(
        atlas, [&] { return atlas.For(coin, 240); }, 2);
    Whole(
        atlas, [&] { return atlas.For(island, 2000); }, 2);
    ASSERT_EQ(atlas.Pages(), 2);
    for (int frame = 0; frame < kManyFrames; ++frame) {
        atlas.BeginFrame(2);
        atlas.For(coin, 240);
    }
    EXPECT_EQ(atlas.Pages(), 1);

    // It comes back when it is wanted again.
    EXPECT_NE(Whole(
                  atlas, [&] { return atlas.For(island, 2000); }, 2)
                  .texture,
              nullptr);
    EXPECT_EQ(atlas.Pages(), 2);
}

TEST_F(AtlasTest, PicturesGoIntoTheFirstPageMadeAheadAndShowTheSame) {
    Atlas plain = MakeAtlas(0);
    const std::vector<std::uint32_t> expected = Shown(Whole(plain, [&] { return plain.For(coin, 60); }));
    Atlas ahead = MakeAtlas(0);
    ahead.MakeFirstPage();
    ahead.MakeFirstPage();
    ASSERT_EQ(ahead.Pages(), 1);
    const std::size_t held = ahead.PixelsHeld();
    EXPECT_EQ(held, plain.PixelsHeld());
    const Atlas::Region region = Whole(ahead, [&] { return ahead.For(coin, 60); });
    EXPECT_EQ(ahead.Pages(), 1);
    EXPECT_EQ(ahead.PixelsHeld(), held);
    EXPECT_EQ(Shown(region), expected);
}

// The pictures of a closed screen go with their page, and come back the same when the screen opens again, while
// those still drawn stay as they are.
TEST_F(AtlasTest, APictureOfALetGoPageIsRebuiltTheSame) {
    Atlas atlas = MakeAtlas(1);
    const auto coinAsked = [&] { return atlas.For(coin, 240); };
    const auto islandAsked = [&] { return atlas.For(island, 2000); };
    const Atlas::Region kept = Whole(atlas, coinAsked, 2);
    const std::vector<std::uint32_t> keptShown = Shown(kept);
    const Atlas::Region gone = Whole(atlas, islandAsked, 2);
    const std::vector<std::uint32_t> goneShown = Shown(gone);
    ASSERT_NE(gone.texture, kept.texture);
    ASSERT_NE(goneShown, keptShown);

    for (int frame = 0; frame < kManyFrames; ++frame) {
        atlas.BeginFrame(2);
        coinAsked();
    }
    ASSERT_EQ(atlas.Pages(), 1);
    EXPECT_EQ(Shown(Whole(atlas, islandAsked, 2)), goneShown);
    const Atlas::Region still = coinAsked();
    EXPECT_EQ(still.texture, kept.texture);
    EXPECT_EQ(Shown(still), keptShown);
}

// Stands for the browser's rasteriser: takes what it is asked and answers only when the test says.
struct FakeOutside final : OutsideRasteriser {
    struct Asked {
        std::uint64_t ticket;
        std::string file;
        glm::ivec2 size;
    };
    struct Shared {
        bool refuses = false;
        // Whether it has moments between frames, and the work waiting for them.
        bool hasMoments = false;
        std::vector<std::function<void()>> later;
        std::vector<Asked> asked;
        std::deque<Answer> answers;

        void RunLater() {
            for (auto work = std::exchange(later, {}); auto& each : work) each();
        }
    };

    explicit FakeOutside(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
    bool Start(std::uint64_t ticket, const std::string& file, glm::ivec2 size) override {
        if (shared->refuses) return false;
        shared->asked.push_back({ticket, file, size});
        return true;
    }
    std::optional<Answer> TakeAnswer() override {
        if (shared->answers.empty()) return std::nullopt;
        Answer answer = std::move(shared->answers.front());
        shared->answers.pop_front();
        return answer;
    }
    bool Later(std::function<void()> work) override {
        if (shared->hasMoments) shared->later.push_back(std::move(work));
        return shared->hasMoments;
    }

    std::shared_ptr<Shared> shared;
};

constexpr std::uint32_t kGreen = 0xff00ff00;

// A padded picture of one colour at the size asked, as the page would send it.
OutsideRasteriser::Answer Painted(const FakeOutside::Asked& asked) {
    const int width = asked.size.x + 2;
    const int height = asked.size.y + 2;
    return {asked.ticket, Bitmap{width, height, Bitmap::Pixels(static_cast<std::size_t>(width) * height, kGreen)}};
}

TEST_F(AtlasTest, AnOutsideRasterisersPictureIsDrawnOnceItAnswersHoweverLate) {
    auto shared = std::make_shared<FakeOutside::Shared>();
    Atlas atlas(target, 0, std::make_unique<FakeOutside>(shared));
    Atlas::Region glyph;
    for (int frame = 0; frame < 30; ++frame) {
        atlas.BeginFrame(kScale);
        EXPECT_EQ(atlas.For(coin, 60).texture, nullptr);
        glyph = atlas.ForGlyph(U'g', 30, 0);
        EXPECT_FALSE(atlas.IsComplete());
    }
    // Asked once, and the game thread has left it alone, while glyphs stay with the game's own rasteriser.
    ASSERT_EQ(shared->asked.size(), 1u);
    EXPECT_EQ(shared->asked[0].file, coin.Info()->file);
    EXPECT_NE(glyph.texture, nullptr);

    shared->answers.push_back(Painted(shared->asked[0]));
    atlas.BeginFrame(kScale);
    const Atlas::Region region = atlas.For(coin, 60);
    atlas.ForGlyph(U'g', 30, 0);
    ASSERT_NE(region.texture, nullptr);
    EXPECT_TRUE(atlas.IsComplete());
    EXPECT_EQ(Shown(region), std::vector<std::uint32_t>(16 * 16, kGreen));
}

// Where the outside rasteriser has moments between frames, what the game rasterises itself (here a glyph) is
// rasterised in one of them rather than in a frame, with one moment asked for at a time, and is in at the next frame.
// A moment that comes once its atlas is gone does nothing.
TEST_F(AtlasTest, WithMomentsBetweenFramesTheGameRasterisesInThemRatherThanInTheFrames) {
    auto shared = std::make_shared<FakeOutside::Shared>();
    shared->hasMoments = true;
    Atlas atlas(target, 0, std::make_unique<FakeOutside>(shared));
    atlas.BeginFrame(kScale);
    EXPECT_EQ(atlas.ForGlyph(U'g', 30, 0).texture, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        atlas.BeginFrame(kScale);
        EXPECT_EQ(atlas.ForGlyph(U'g', 30, 0).texture, nullptr) << frame;
    }
    ASSERT_EQ(shared->later.size(), 1u);
    shared->RunLater();
    atlas.BeginFrame(kScale);
    EXPECT_NE(atlas.ForGlyph(U'g', 30, 0).texture, nullptr);
    EXPECT_TRUE(atlas.IsComplete());
    atlas.BeginFrame(kScale);
    EXPECT_TRUE(shared->later.empty());

    auto gone = std::make_shared<FakeOutside::Shared>();
    gone->hasMoments = true;
    {
        Atlas shortLived(target, 0, std::make_unique<FakeOutside>(gone));
        shortLived.BeginFrame(kScale);
        shortLived.ForGlyph(U'h', 30, 0);
        shortLived.BeginFrame(kScale);
    }
    ASSERT_EQ(gone->later.size(), 1u);
    gone->RunLater();
}

// A glyph first asked for in a frame is rasterised at the end of that frame, and so is drawn in the next one, as it
// would be had the frame rasterised it itself; what the end of a frame leaves, the moment after it takes. A frame
// that asks for nothing new asks for no moment.
TEST_F(AtlasTest, WhatAFrameAsksForIsInAtTheNextFrame) {
    auto shared = std::make_shared<FakeOutside::Shared>();
    shared->hasMoments = true;
    Atlas atlas(target, 0, std::make_unique<FakeOutside>(shared));
    atlas.BeginFrame(kScale);
    atlas.EndFrame();
    EXPECT_TRUE(shared->later.empty());

    atlas.BeginFrame(kScale);
    EXPECT_EQ(atlas.ForGlyph(U'g', 30, 0).texture, nullptr);
    atlas.EndFrame();
    EXPECT_TRUE(shared->later.empty());
    atlas.BeginFrame(kScale);
    EXPECT_NE(atlas.ForGlyph(U'g', 30, 0).texture, nullptr);
    EXPECT_TRUE(atlas.IsComplete());
    atlas.EndFrame();
    EXPECT_TRUE(shared->later.empty());

    // Likely more than the end of a frame does: the rest comes in over the moments and frames that follow.
    const auto askAll = [&] {
        for (char32_t letter = U'A'; letter <= U'z'; ++letter) atlas.ForGlyph(letter, 200, 0.1f);
    };
    for (int frame = 0; frame < kManyFrames && (frame == 0 || !atlas.IsComplete()); ++frame) {
        atlas.BeginFrame(kScale);
        askAll();
        atlas.EndFrame();
        shared->RunLater();
    }
    EXPECT_TRUE(atlas.IsComplete());
}

// A picture that the page cannot draw is the game's own to rasterise, and it may take long: it is left to the moment
// after the frame, not done at the frame's end as the frame's glyphs are.
TEST_F(AtlasTest, APictureThePageCannotDrawWaitsForTheMomentAfterTheFrame) {
    auto shared = std::make_shared<FakeOutside::Shared>();
    shared->hasMoments = true;
    shared->refuses = true;
    Atlas atlas(target, 0, std::make_unique<FakeOutside>(shared));
    atlas.BeginFrame(kScale);
    EXPECT_EQ(atlas.For(coin, 60).texture, nullptr);
    atlas.EndFrame();
    EXPECT_FALSE(shared->later.empty());
    atlas.BeginFrame(kScale);
    EXPECT_EQ(atlas.For(coin, 60).texture, nullptr);
    atlas.EndFrame();
    shared->RunLater();
    atlas.BeginFrame(kScale);
    EXPECT_NE(atlas.For(coin, 60).texture, nullptr);
    EXPECT_TRUE(atlas.IsComplete());
}

// Where the outside rasteriser refuses a picture, fails at it or sends another size, the game's own draws it; and a
// window that waits for every picture, as a screenshot does, does not wait for the outside one, whose late answer
// then changes nothing.
TEST_F(AtlasTest, WhatTheOutsideRasteriserCannotDoOrHasNotDoneYetTheGameRasterises) {
    Atlas reference = MakeAtlas(0);
    const std::vector<std::uint32_t> drawnHere = Shown(Whole(reference, [&] { return reference.For(coin, 60); }));
    ASSERT_NE(drawnHere, std::vector<std::uint32_t>(16 * 16, kGreen));

    enum class Outside { Refuses, Fails, SendsAnotherSize, IsLate };
    for (const Outside outside : {Outside::Refuses, Outside::Fails, Outside::SendsAnotherSize, Outside::IsLate}) {
        auto shared = std::make_shared<FakeOutside::Shared>();
        shared->refuses = outside == Outside::Refuses;
        Atlas atlas(target, 0, std::make_unique<FakeOutside>(shared));
        atlas.BeginFrame(kScale);
        atlas.For(coin, 60);
        if (outside == Outside::Fails) shared->answers.push_back({shared->asked.at(0).ticket, {}, "no canvas"});
        if (outside == Outside::SendsAnotherSize) {
            FakeOutside::Asked other = shared->asked.at(0);
            other.size /= 2;
            shared->answers.push_back(Painted(other));
        }
        if (outside == Outside::IsLate) {
            atlas.Complete();
        } else {
            for (int frame = 0; frame < 5; ++frame) atlas.BeginFrame(kScale);
        }
        atlas.BeginFrame(kScale);
        Atlas::Region region = atlas.For(coin, 60);
        EXPECT_TRUE(atlas.IsComplete()) << static_cast<int>(outside);
        EXPECT_EQ(Shown(region), drawnHere) << static_cast<int>(outside);

        if (outside != Outside::IsLate) continue;
        shared->answers.push_back(Painted(shared->asked.at(0)));
        atlas.BeginFrame(kScale);
        region = atlas.For(coin, 60);
        EXPECT_EQ(Shown(region), drawnHere);
    }
}

// A picture with more pixels than a frame uploads goes into its page a band of rows a frame, and is drawn only once
// it is whole, the same as one uploaded at once.
TEST_F(AtlasTest, ALargePictureGoesInOverSeveralFramesAndIsDrawnOnlyWhole) {
    // Rows of different colours, so that a band left out or put in the wrong place shows.
    const auto striped = [](const FakeOutside::Asked& asked) {
        OutsideRasteriser::Answer answer = Painted(asked);
        for (int y = 0; y < answer.bitmap.height; ++y)
            for (int x = 0; x < answer.bitmap.width; ++x)
                answer.bitmap.pixels[static_cast<std::size_t>(y) * answer.bitmap.width + x] =
                    0xff000000u | static_cast<std::uint32_t>(y * 40503 + x * 7) % 0xffffffu;
        return answer;
    };
    const auto islandAsked = [&](Atlas& atlas) { return atlas.For(island, 4000); };

    auto shared = std::make_shared<FakeOutside::Shared>();
    Atlas atlas(target, 0, std::make_unique<FakeOutside>(shared));
    atlas.BeginFrame(1);
    islandAsked(atlas);
    ASSERT_EQ(shared->asked.size(), 1u);
    const OutsideRasteriser::Answer answer = striped(shared->asked[0]);
    ASSERT_GT(answer.bitmap.pixels.size(), 2 * 512u * 1024u);
    shared->answers.push_back(answer);
    int frames = 0;
    Atlas::Region region;
    for (; frames < 20 && !region.texture; ++frames) {
        atlas.BeginFrame(1);
        region = islandAsked(atlas);
        EXPECT_EQ(atlas.IsComplete(), region.texture != nullptr) << frames;
    }
    EXPECT_GE(frames, 3);
    ASSERT_NE(region.texture, nullptr);

    auto sharedAtOnce = std::make_shared<FakeOutside::Shared>();
    Atlas atOnce(target, 0, std::make_unique<FakeOutside>(sharedAtOnce));
    atOnce.BeginFrame(1);
    islandAsked(atOnce);
    sharedAtOnce->answers.push_back(answer);
    atOnce.Complete();
    atOnce.BeginFrame(1);
    const Atlas::Region whole = islandAsked(atOnce);
    ASSERT_TRUE(atOnce.IsComplete());
    EXPECT_EQ(Shown(region), Shown(whole));
    EXPECT_NE(Shown(whole), std::vector<std::uint32_t>(16 * 16, Shown(whole)[0]));
}

}  // namespace
