#include <SDL_render.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The content split as the web build splits it: the first package's content, with the list of the pictures that
// come later, and those pictures apart.
class LaterPicturesTest : public testing_support::SimulatedTest {
protected:
    LaterPicturesTest()
        : content(fs::path(ISLEKEEP_TESTS_FOLDER) / "../content"),
          first(split.Path() / "first/content"),
          later(split.Path() / "later/content") {
        // The game's own list, less the interface's pictures: those carry the borders, so that pictures with borders
        // and pictures with pivots are both among the ones that come later.
        const fs::path list = lists.Path() / "first-art.txt";
        std::ifstream game(fs::path(ISLEKEEP_TESTS_FOLDER) / "../web/first-art.txt");
        std::ofstream less(list);
        for (std::string line; std::getline(game, line);)
            if (line != "ui/*") less << line << '\n';
        less.close();
        const std::string command =
            fmt::format("'{}' -DCONTENT='{}' -DFIRST='{}' -DTO='{}' -P '{}/../cmake/WebArt.cmake'", ISLEKEEP_CMAKE,
                        content.string(), list.string(), split.Path().string(), ISLEKEEP_TESTS_FOLDER);
        splitFailed = std::system(command.c_str()) != 0;
    }

    // The pictures of the later package, by name.
    std::vector<std::string> LaterNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(later / "art"))
            if (entry.path().extension() == ".svg")
                names.push_back(entry.path().lexically_relative(later / "art").replace_extension().string());
        algo::Sort(names);
        return names;
    }

    TemporaryFolder lists;
    TemporaryFolder split;
    fs::path content;
    fs::path first;
    fs::path later;
    bool splitFailed = false;
};

// The first package holds no file of a later picture, only its line in the list, and the game reads the same size,
// pivot and border from that line as from the file itself.
TEST_F(LaterPicturesTest, ALaterPictureReadsFromTheListAsFromItsFile) {
    ASSERT_FALSE(splitFailed);
    const std::vector<std::string> names = LaterNames();
    // The other islands and the map, at least.
    ASSERT_GT(names.size(), 100u);
    EXPECT_TRUE(algo::BinarySearch(names, std::string("islands/island_2")));
    EXPECT_TRUE(algo::BinarySearch(names, std::string("map/island_1")));
    EXPECT_FALSE(algo::BinarySearch(names, std::string("islands/island_1")));

    ContentLibrary whole(content.string());
    ContentLibrary firstPackage(first.string());
    int bordered = 0;
    int pivoted = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::exists(first / "art" / (name + ".svg")));
        const SpriteInfo* fromFile = whole.FindSprite(name);
        const SpriteInfo* fromList = firstPackage.FindSprite(name);
        ASSERT_NE(fromFile, nullptr);
        ASSERT_NE(fromList, nullptr);
        EXPECT_FALSE(fromFile->comesLater);
        EXPECT_TRUE(fromList->comesLater);
        EXPECT_EQ(fromList->size, fromFile->size);
        EXPECT_EQ(fromList->pivot, fromFile->pivot);
        EXPECT_EQ(fromList->borderMin, fromFile->borderMin);
        EXPECT_EQ(fromList->borderMax, fromFile->borderMax);
        EXPECT_EQ(fromList->file, (first / "art" / (name + ".svg")).string());
        bordered += fromFile->HasBorder();
        pivoted += fromFile->pivot != Vec2(0.5f);
    }
    // Both kinds of attribute are among them, so both are shown to come through.
    EXPECT_GT(bordered, 0);
    EXPECT_GT(pivoted, 0);
    // A picture that is neither here nor listed is still no picture.
    EXPECT_EQ(firstPackage.FindSprite("islands/no_such_island"), nullptr);
    EXPECT_NE(firstPackage.FindSprite("islands/island_1"), nullptr);
    EXPECT_FALSE(firstPackage.FindSprite("islands/island_1")->comesLater);
}

// The first package lists its own pictures too, and the game takes each one's size, pivot and border from that list
// as from the file, without opening it: here the files are gone, and every picture is still found, as one that is
// there. A name that the list does not hold is still read from its file.
TEST_F(LaterPicturesTest, AFirstPictureReadsFromTheListWithoutItsFile) {
    ASSERT_FALSE(splitFailed);
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(first / "art"))
        if (entry.path().extension() == ".svg")
            names.push_back(entry.path().lexically_relative(first / "art").replace_extension().string());
    // The first island and the interface, at least.
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) fs::remove(first / "art" / (name + ".svg"));
    fs::create_directories(first / "art/unlisted");
    fs::copy_file(content / "art/islands/island_1.svg", first / "art/unlisted/island.svg");

    ContentLibrary whole(content.string());
    ContentLibrary firstPackage(first.string());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SpriteInfo* fromFile = whole.FindSprite(name);
        const SpriteInfo* fromList = firstPackage.FindSprite(name);
        ASSERT_NE(fromFile, nullptr);
        ASSERT_NE(fromList, nullptr);
        EXPECT_FALSE(fromList->comesLater);
        EXPECT_EQ(fromList->size, fromFile->size);
        EXPECT_EQ(fromList->pivot, fromFile->pivot);
        EXPECT_EQ(fromList->borderMin, fromFile->borderMin);
        EXPECT_EQ(fromList->borderMax, fromFile->borderMax);
        EXPECT_EQ(fromList->file, (first / "art" / (name + ".svg")).string());
    }
    const SpriteInfo* unlisted = firstPackage.FindSprite("unlisted/island");
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(unlisted->size, whole.FindSprite("islands/island_1")->size);
    EXPECT_FALSE(unlisted->comesLater);
}

// Until its file is there a later picture draws nothing, and nothing is logged (any error line fails the test);
// once the file has come, the next frames rasterise it and it draws.
TEST_F(LaterPicturesTest, ALaterPictureDrawsOnceItsFileHasCome) {
    ASSERT_FALSE(splitFailed);
    simulation.Options().app.contentFolder = first.string();
    simulation.Open();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        const Sprite island = Sprite::Find("islands/island_2");
        ASSERT_TRUE(island);
        ASSERT_TRUE(island.Info()->comesLater);
        for (const int workers : {0, 2}) {
            SCOPED_TRACE(fmt::format("{} workers", workers));
            fs::remove(island.Info()->file);
            Atlas atlas(target, workers);
            for (int frame = 0; frame < 30; ++frame) {
                atlas.BeginFrame(0.25f);
                EXPECT_EQ(atlas.For(island, 200).texture, nullptr);
                EXPECT_FALSE(atlas.IsComplete());
            }
            atlas.Complete();
            atlas.BeginFrame(0.25f);
            EXPECT_EQ(atlas.For(island, 200).texture, nullptr);

            fs::copy_file(later / "art/islands/island_2.svg", island.Info()->file);
            Atlas::Region region;
            for (int frame = 0; frame < 300 && !region.texture; ++frame) {
                atlas.BeginFrame(0.25f);
                region = atlas.For(island, 200);
                if (frame == 100) atlas.Complete();
            }
            EXPECT_NE(region.texture, nullptr);
            EXPECT_NE(region.from, region.to);
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// Naming a later picture asks the list alone, whatever lies where its file is to come: here a folder stands in one
// file's place, which read as a picture fails the load. Another later picture whose file has come before it is first
// named is taken from the list too, and draws as soon as it is asked for.
TEST_F(LaterPicturesTest, ALaterPictureIsNamedFromTheListWithoutLookingForItsFile) {
    ASSERT_FALSE(splitFailed);
    fs::create_directories(first / "art/islands/island_2.svg");
    fs::copy_file(later / "art/islands/island_3.svg", first / "art/islands/island_3.svg");
    simulation.Options().app.contentFolder = first.string();
    simulation.Open();
    ContentLibrary whole(content.string());
    for (const char* name : {"islands/island_2", "islands/island_3"}) {
        SCOPED_TRACE(name);
        Sprite sprite;
        ASSERT_NO_THROW(sprite = Sprite::Find(name));
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite.Info()->comesLater);
        EXPECT_EQ(sprite.Size(), whole.FindSprite(name)->size);
    }

    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    {
        const Sprite came = Sprite::Find("islands/island_3");
        Atlas atlas(target, 0);
        atlas.BeginFrame(0.25f);
        atlas.For(came, 200);
        atlas.Complete();
        atlas.BeginFrame(0.25f);
        const Atlas::Region region = atlas.For(came, 200);
        EXPECT_NE(region.texture, nullptr);
        EXPECT_NE(region.from, region.to);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

// A text with a later picture for an icon is never kept while the picture stands in, or it would be sent again
// without it for good: once the file has come, the icon shows, as a renderer that keeps nothing draws it.
TEST_F(LaterPicturesTest, AKeptTextShowsItsIconOnceItsPictureHasCome) {
    ASSERT_FALSE(splitFailed);
    simulation.Options().app.contentFolder = first.string();
    simulation.Open();
    const glm::ivec2 size = Screen::Size();
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const target = SDL_CreateSoftwareRenderer(surface);
    const auto pixels = [&] {
        SDL_RenderFlush(target);
        const auto* const begin = static_cast<const Uint32*>(surface->pixels);
        return std::vector<Uint32>(begin, begin + surface->h * surface->pitch / 4);
    };
    {
        const Sprite island = Sprite::Find("islands/island_2");
        ASSERT_TRUE(island);
        ASSERT_TRUE(island.Info()->comesLater);
        fs::remove(island.Info()->file);
        Renderer renderer(target);
        Build(R"(
children:
  Label: {scale: 0.02, size: [500, 150], Text: {text: "Ab<sprite=islands/island_2>", size: 80}})");
        Frame();
        for (int i = 0; i < 5; ++i) {
            renderer.Draw(Vec2(0), {});
            renderer.CompletePictures();
        }
        const std::vector<Uint32> without = pixels();

        fs::copy_file(later / "art/islands/island_2.svg", island.Info()->file);
        for (int i = 0; i < 5; ++i) {
            renderer.Draw(Vec2(0), {});
            renderer.CompletePictures();
        }
        renderer.Draw(Vec2(0), {});
        const std::vector<Uint32> kept = pixels();
        renderer.SetKeepsDrawings(false);
        renderer.Draw(Vec2(0), {});
        renderer.CompletePictures();
        renderer.Draw(Vec2(0), {});
        EXPECT_TRUE(kept != without);
        EXPECT_EQ(std::ranges::mismatch(kept, pixels()).in1, kept.end());
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
