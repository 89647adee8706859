#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/OutsideRasteriser.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Skyline.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

// Rasterises sprites and glyphs at about the size they are drawn, and packs them into a few textures so that
// a frame is a few batches. A picture is rasterised ahead on a worker where there is one, or else by an outside
// rasteriser such as the browser's, or else by the game thread at the start of a later frame, within a time budget
// a frame, or, where the outside rasteriser has moments between frames, in those; until it is uploaded the nearest
// size already held stands in for it. The game thread uploads within a budget a frame.
// While the window's scale keeps changing, what is held is stretched, and it is rasterised afresh once the
// scale has settled. Pages that nothing has drawn from for a while are let go, and a spare one is made ahead of need.
class Atlas {
public:
    struct Region {
        // Null when there is nothing to draw.
        SDL_Texture* texture = nullptr;
        // Texture coordinates of the bottom left and the top right.
        Vec2 from{0};
        Vec2 to{0};
        // For a glyph, its box from the pen at size 1.
        Rect box;
        // For a glyph with nothing to draw yet: no raster of it, nor of a size near enough to stand in.
        bool waiting = false;
    };

    // An outside rasteriser, where there is one, is asked for every sprite first.
    Atlas(SDL_Renderer* renderer, int workers, std::unique_ptr<OutsideRasteriser> outside = nullptr);
    ~Atlas();

    // `scale` is pixels per design unit.
    void BeginFrame(float scale);
    // After the frame's last picture is asked for.
    void EndFrame();
    // `pixels` is how large the whole sprite is drawn. No sprite gives plain white.
    Region For(Sprite sprite, float pixels);
    Region ForGlyph(char32_t codePoint, float pixelSize, float outlineShare);

    // Whether the last frame had every picture at its own size.
    bool IsComplete() const { return complete; }
    // Changes whenever an answer given before may no longer be the answer to the same question: a raster's page
    // went, or the window's scale changed. A picture asked for anew leaves the answers given before as they were.
    std::uint64_t Answers() const { return answers; }
    // How many answers were not the picture itself at its own size, but a stand-in or nothing.
    std::uint64_t StandIns() const { return standIns; }
    // Counts the page that holds the texture as drawn from in this frame, as each answer from it does.
    void Used(const SDL_Texture* texture);
    // Takes the window's scale as settled, waits for every picture asked for and uploads them all.
    void Complete();
    // Makes the first page now, where no picture has needed one yet: the driver takes long to make a page, which is
    // better spent while the window opens than in the first frames that draw.
    void MakeFirstPage();

    // For measuring: the textures held, and how many of their pixels.
    int Pages() const { return static_cast<int>(pages.size()); }
    std::size_t PixelsHeld() const { return pixelsHeld; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Page {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        glm::ivec2 size;
        Skyline space;
        // Pixels given out.
        std::size_t filled = 0;
        std::int64_t lastUsed = 0;
    };
    // One size of one picture. Without a texture it is still being rasterised.
    struct Raster {
        glm::ivec2 size{0};
        Region region;
        Page* page = nullptr;
        bool ready = false;
    };
    // What a job's picture is for: a sprite at a size, or a glyph.
    struct Request {
        const SpriteInfo* sprite = nullptr;
        glm::ivec2 size{0};
        std::uint64_t glyph = 0;
        float glyphSize = 0;
    };

    // Whether the file of a picture that comes later is there yet.
    bool HasCome(const SpriteInfo& sprite);
    // Runs the waiting jobs for a frame's budget, between frames where the outside rasteriser offers a moment.
    void RasteriseWaiting();
    // Asks the outside rasteriser for a moment between frames, once, where there are jobs waiting; whether one is
    // asked for now.
    bool AskForAMoment();

    // A picture with more pixels than a frame uploads, going into its page a band of rows a frame: its raster is
    // ready once the last band is in.
    struct Banded {
        Request asked;
        Rasteriser::Picture picture;
        Page* page;
        glm::ivec2 corner;
        int rowsDone = 0;
    };

    static const Raster* Nearest(const std::vector<Raster>& rasters, glm::ivec2 size);
    const Raster* NearestGlyph(char32_t codePoint, float step, float outlineShare) const;
    void Ask(const Request& request, Rasteriser::Job job);
    // Hands what the outside rasteriser has finished to the uploads, and what it failed to the rasteriser.
    void TakeOutsideAnswers(bool withinBudget);
    // With `inBands`, a picture larger than a frame's uploads goes in over the frames that follow.
    void Upload(Rasteriser::Result result, bool inBands);
    // The next band of the banded picture, of about `pixels` pixels; gives how many went.
    std::size_t UploadBand(std::size_t pixels);
    // The raster a request is for, if it is still wanted.
    Raster* RasterOf(const Request& asked);
    void Placed(const Request& asked, const Raster& added, const Rasteriser::Picture& picture);
    // Whether anything was uploaded.
    bool UploadFinished(bool withinBudget);
    void MakeSpareIfNeeded();
    void LetGoOfUnusedPages();
    Raster Add(const Bitmap& padded);
    // Room for a picture of this size, on a page that has it or a new one.
    std::pair<Page*, glm::ivec2> Place(glm::ivec2 size);
    static Region RegionOf(const Page& page, const SDL_Rect& area);
    Page& AddPage(glm::ivec2 size);
    Region Use(const Raster& raster);
    // The slots of the recent answers for a sprite at a size, and for a glyph.
    static std::size_t RecentSlot(const SpriteInfo* sprite, glm::ivec2 size);
    static std::size_t RecentSlot(std::uint64_t glyph);
    // Whenever a raster may have moved in memory or gone.
    void ForgetRecent();

    SDL_Renderer* renderer;
    Rasteriser rasteriser;
    std::unique_ptr<OutsideRasteriser> outside;
    // The pictures out with the outside rasteriser, with the job that rasterises each here instead.
    std::unordered_map<std::uint64_t, Rasteriser::Job> outsideJobs;
    float windowScale = 0;
    float askedScale = 0;
    int steadyFrames = 0;
    std::int64_t frame = 0;
    bool complete = true;
    std::uint64_t answers = 0;
    std::uint64_t standIns = 0;
    std::vector<std::unique_ptr<Page>> pages;
    std::size_t pixelsHeld = 0;
    std::unordered_map<const SpriteInfo*, std::vector<Raster>> sprites;
    std::unordered_map<std::uint64_t, Raster> glyphs;
    // The ready rasters found last, a slot each by what was asked: most pictures are drawn at the same size frame
    // after frame, and a slot is read where the maps would cost several reads from far apart in memory.
    struct RecentSprite {
        const SpriteInfo* sprite = nullptr;
        glm::ivec2 size{0};
        const Raster* raster = nullptr;
    };
    struct RecentGlyph {
        std::uint64_t glyph = 0;
        const Raster* raster = nullptr;
    };
    static constexpr std::size_t kRecent = 512;
    std::array<RecentSprite, kRecent> recentSprites;
    std::array<RecentGlyph, kRecent> recentGlyphs;
    // The pictures that come later, with the frame their file was last looked for, or -1 once it is there.
    std::unordered_map<const SpriteInfo*, std::int64_t> awaited;
    // The sizes worked out for the last glyph asked for.
    struct GlyphSizing {
        float pixelSize = -1;
        float outlineShare = -1;
        float step = 0;
        int size = 0;
        int outline = 0;
    } glyphSizing;
    std::unordered_map<std::uint64_t, Request> requests;
    std::optional<Banded> banded;
    std::uint64_t nextTicket = 0;
    // Whether a moment between frames is asked for already; the moment finds the atlas through `self` while it lives.
    bool rasterisingLater = false;
    std::shared_ptr<Atlas*> self = std::make_shared<Atlas*>(this);
};

}  // namespace engine
