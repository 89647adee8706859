#include "engine/render/Atlas.h"

#include <SDL_image.h>

#include <filesystem>

#include "engine/text/Font.h"

namespace engine {
namespace {

// The first page is large enough that a battle, or the island with its chest, is one batch in a window of the usual
// size, and no larger: the driver holds every pixel of it. A page costs the driver time in proportion to its size, so
// the later ones are smaller, and a spare is made in a frame with nothing to upload once the newest page is this full.
constexpr glm::ivec2 kFirstPageSize{2048, 1536};
constexpr glm::ivec2 kPageSize{1024, 1024};
constexpr float kFullEnoughForASpare = 0.75f;
constexpr int kLargestSide = 4094;
// In pixels of 2048 x 2048 pages, at a window scale of 1 or less. Past it, pages not drawn from are let go at once.
constexpr float kBudget = 4.0f * 2048 * 2048;
// A sprite may be drawn this much larger than it was rasterised.
constexpr float kStretchAllowed = 1.15f;
constexpr int kSmallestLevel = -3;
constexpr int kLargestLevel = 2;
// Sprites that cover much of the screen are never rasterised above the window's scale.
constexpr float kLargeSprite = 500;
constexpr float kGlyphSizesPerOctave = 3;
constexpr float kLargestGlyph = 256;
// How far, in glyph sizes, a stand-in may be looked for.
constexpr int kGlyphStandIns = 6;
// A window being resized changes its scale every frame; it has settled after this many frames without a change.
constexpr int kSettleFrames = 12;
// A page nothing has drawn from in this many frames is let go: the pictures of a closed screen, or of another scale.
constexpr std::int64_t kUnusedFrames = 180;
// Pixels taken into the pages in a frame, past the first picture. Counted rather than timed, since the first upload
// of a frame can wait for the driver to finish drawing the last one.
constexpr std::size_t kUploadBudget = 512 * 1024;
// Without workers, the time a frame gives to rasterising: a few milliseconds, so that a screen's pictures come in
// over its first frames rather than all in the first one. A picture takes its whole time, however long.
constexpr std::chrono::microseconds kRasteriseBudget{4000};

int GlyphSize(float step) {
    return static_cast<int>(std::round(std::exp2(step / kGlyphSizesPerOctave)));
}

int GlyphOutline(int size, float outlineShare) {
    return outlineShare > 0 ? std::clamp(RoundToInt(static_cast<float>(size) * outlineShare), 1, 255) : 0;
}

std::uint64_t GlyphKey(char32_t codePoint, int size, int outline) {
    return std::uint64_t{codePoint} << 32 | static_cast<unsigned>(size) << 8 | static_cast<unsigned>(outline);
}

Rasteriser::Picture RasteriseSvg(const std::string& file, glm::ivec2 size) {
    SDL_RWops* const stream = SDL_RWFromFile(file.c_str(), "rb");
    Bitmap bitmap = Bitmap::AdoptPadded(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr);
    if (stream) SDL_RWclose(stream);
    if (bitmap.pixels.empty()) throw std::runtime_error(SDL_GetError());
    return {std::move(bitmap)};
}

}  // namespace

void Atlas::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Atlas::Atlas(SDL_Renderer* renderer, int workers, std::unique_ptr<OutsideRasteriser> outside)
    : renderer(renderer), rasteriser(workers), outside(std::move(outside)) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame(float scale) {
    ++frame;
    steadyFrames = std::exchange(askedScale, scale) == scale ? steadyFrames + 1 : 0;
    if ((windowScale == 0 || steadyFrames >= kSettleFrames) && std::exchange(windowScale, askedScale) != askedScale)
        ++answers;
    complete = windowScale == askedScale;
    TakeOutsideAnswers(true);
    RasteriseWaiting();
    if (!UploadFinished(true)) MakeSpareIfNeeded();
    LetGoOfUnusedPages();
}

void Atlas::EndFrame() {
    if (!outside) return;
    // While frames keep coming, a browser gives few moments between them, and a text waits for every glyph it shows:
    // the glyphs this frame asked for are rasterised at its end, within the budget, and what is left (pictures the
    // page could not draw among them, which may take long) in the moment after it. Either way it is in at the next
    // frame rather than the one after.
    rasteriser.RunFor(kRasteriseBudget, true);
    AskForAMoment();
}

void Atlas::RasteriseWaiting() {
    if (!outside) return rasteriser.RunFor(kRasteriseBudget);
    if (rasteriser.HasWaiting() && !AskForAMoment()) rasteriser.RunFor(kRasteriseBudget);
}

bool Atlas::AskForAMoment() {
    if (rasterisingLater || !rasteriser.HasWaiting()) return rasterisingLater;
    // What it rasterises then is taken in at the start of the next frame, as it would be had this frame done it.
    rasterisingLater = outside->Later([atlas = std::weak_ptr<Atlas*>(self)] {
        if (const std::shared_ptr<Atlas*> alive = atlas.lock()) {
            (*alive)->rasterisingLater = false;
            (*alive)->rasteriser.RunFor(kRasteriseBudget);
        }
    });
    return rasterisingLater;
}

void Atlas::MakeSpareIfNeeded() {
    const auto shared = [](const auto& page) { return page->size == kFirstPageSize || page->size == kPageSize; };
    const auto newest = std::find_if(pages.rbegin(), pages.rend(), shared);
    if (newest == pages.rend() || (*newest)->filled == 0) return;
    if ((*newest)->space.Covered() > kFullEnoughForASpare) AddPage(kPageSize);
}

void Atlas::Complete() {
    if (std::exchange(windowScale, askedScale) != askedScale) ++answers;
    // The outside rasteriser answers only between frames, so what is out with it is rasterised here; its later
    // answers find nothing waiting for them.
    TakeOutsideAnswers(false);
    for (auto& [ticket, job] : outsideJobs) rasteriser.Add(ticket, std::move(job));
    outsideJobs.clear();
    rasteriser.AwaitAll();
    UploadFinished(false);
}

void Atlas::MakeFirstPage() {
    if (pages.empty()) AddPage(kFirstPageSize);
}

Atlas::Region Atlas::For(Sprite sprite, float pixels) {
    if (!sprite) {
        std::vector<Raster>& rasters = sprites[nullptr];
        if (rasters.empty()) rasters.push_back(Add(Bitmap{1, 1, {0xffffffff}}.Padded()));
        return Use(rasters.front());
    }
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    int level = kSmallestLevel;
    const int largest = side > kLargeSprite ? 0 : kLargestLevel;
    for (float reach = side * windowScale * kStretchAllowed / (1 << -kSmallestLevel); level < largest && reach < pixels;
         reach *= 2)
        ++level;
    const float scale = std::min(std::ldexp(windowScale, level), kLargestSide / side);
    const glm::ivec2 size = glm::max(glm::round(sprite.Size() * scale), Vec2(2));

    // A picture with a raster has come already.
    RecentSprite& recent = recentSprites[RecentSlot(sprite.Info(), size)];
    if (recent.sprite == sprite.Info() && recent.size == size) return Use(*recent.raster);
    if (sprite.Info()->comesLater && !HasCome(*sprite.Info())) {
        complete = false;
        ++standIns;
        return {};
    }
    std::vector<Raster>& rasters = sprites[sprite.Info()];
    const auto exact = algo::Find(rasters, size, &Raster::size);
    if (exact != rasters.end() && exact->ready) {
        recent = {sprite.Info(), size, &*exact};
        return Use(*exact);
    }
    const Raster* standIn = Nearest(rasters, size);
    // While the scale is still changing, what is held is stretched rather than rasterised at every step.
    if (exact == rasters.end() && (!standIn || windowScale == askedScale)) {
        // Growing the list may move its rasters in memory, though not in their pages: the answers stand.
        ForgetRecent();
        rasters.push_back({size});
        Ask({.sprite = sprite.Info(), .size = size},
            [file = sprite.Info()->file, size] { return RasteriseSvg(file, size); });
    }
    complete = false;
    ++standIns;
    standIn = Nearest(rasters, size);
    return standIn ? Use(*standIn) : Region{};
}

Atlas::Region Atlas::ForGlyph(char32_t codePoint, float pixelSize, float outlineShare) {
    // The glyphs of a text come one after another at one size.
    if (pixelSize != glyphSizing.pixelSize || outlineShare != glyphSizing.outlineShare) {
        const float step = std::ceil(std::log2(std::clamp(pixelSize, 10.0f, kLargestGlyph)) * kGlyphSizesPerOctave);
        const int size = GlyphSize(step);
        glyphSizing = {pixelSize, outlineShare, step, size, GlyphOutline(size, outlineShare)};
    }
    const float step = glyphSizing.step;
    const int size = glyphSizing.size;
    const int outline = glyphSizing.outline;
    const std::uint64_t key = GlyphKey(codePoint, size, outline);

    RecentGlyph& recent = recentGlyphs[RecentSlot(key)];
    if (recent.raster && recent.glyph == key) return Use(*recent.raster);
    const auto found = glyphs.find(key);
    if (found != glyphs.end() && found->second.ready) {
        recent = {key, &found->second};
        return Use(found->second);
    }
    const Raster* standIn = NearestGlyph(codePoint, step, outlineShare);
    if (found == glyphs.end() && (!standIn || windowScale == askedScale)) {
        glyphs[key] = {};
        Ask({.glyph = key, .glyphSize = static_cast<float>(size)}, [font = &Font::Get(), codePoint, size, outline] {
            Font::Glyph glyph = font->Render(codePoint, size, outline);
            return Rasteriser::Picture{glyph.bitmap.pixels.empty() ? Bitmap() : glyph.bitmap.Padded(), glyph.offset};
        });
    }
    complete = false;
    ++standIns;
    standIn = NearestGlyph(codePoint, step, outlineShare);
    return standIn ? Use(*standIn) : Region{.waiting = true};
}

bool Atlas::HasCome(const SpriteInfo& sprite) {
    // Looked for once a frame, until it is there.
    constexpr std::int64_t kCame = -1;
    auto& lookedAt = awaited.try_emplace(&sprite, frame - 1).first->second;
    if (lookedAt == kCame) return true;
    if (lookedAt == frame) return false;
    std::error_code ignored;
    lookedAt = std::filesystem::is_regular_file(sprite.file, ignored) ? kCame : frame;
    return lookedAt == kCame;
}

const Atlas::Raster* Atlas::Nearest(const std::vector<Raster>& rasters, glm::ivec2 size) {
    const Raster* nearest = nullptr;
    const auto distance = [&](const Raster& raster) {
        // Smaller ones blur, so a larger one of the same distance is better.
        const float ratio = static_cast<float>(raster.size.x) / static_cast<float>(size.x);
        return ratio >= 1 ? ratio : 1.01f / ratio;
    };
    for (const Raster& raster : rasters)
        if (raster.ready && raster.region.texture && (!nearest || distance(raster) < distance(*nearest)))
            nearest = &raster;
    return nearest;
}

const Atlas::Raster* Atlas::NearestGlyph(char32_t codePoint, float step, float outlineShare) const {
    for (int away = 1; away <= kGlyphStandIns; ++away) {
        for (const float other : {step + static_cast<float>(away), step - static_cast<float>(away)}) {
            const int size = GlyphSize(other);
            const auto found = glyphs.find(GlyphKey(codePoint, size, GlyphOutline(size, outlineShare)));
            if (found != glyphs.end() && found->second.ready && found->second.region.texture) return &found->second;
        }
    }
    return nullptr;
}

void Atlas::Ask(const Request& request, Rasteriser::Job job) {
    const std::uint64_t ticket = ++nextTicket;
    requests.emplace(ticket, request);
    if (outside && request.sprite && outside->Start(ticket, request.sprite->file, request.size)) {
        outsideJobs.emplace(ticket, std::move(job));
        return;
    }
    // A text waits for every one of its glyphs, and they are small: they go before the pictures.
    rasteriser.Add(ticket, std::move(job), !request.sprite);
}

void Atlas::TakeOutsideAnswers(bool withinBudget) {
    if (!outside) return;
    // Taking a picture in copies it, so a frame takes about as many as it can upload.
    std::size_t taken = 0;
    while (!withinBudget || taken < kUploadBudget) {
        std::optional<OutsideRasteriser::Answer> answer = outside->TakeAnswer();
        if (!answer) break;
        taken += std::max<std::size_t>(answer->bitmap.pixels.size(), 1);
        auto job = outsideJobs.extract(answer->ticket);
        const auto asked = requests.find(answer->ticket);
        if (job.empty() || asked == requests.end()) continue;
        // Fitted inside the size asked, as the game's own would be: as large as it along one side.
        const glm::ivec2 size = asked->second.size;
        const glm::ivec2 came = glm::ivec2(answer->bitmap.width, answer->bitmap.height) - 2;
        const bool fits = came.x <= size.x + 1 && came.y <= size.y + 1 &&
                          (std::abs(came.x - size.x) <= 1 || std::abs(came.y - size.y) <= 1);
        if (answer->error.empty() && !answer->bitmap.pixels.empty() && fits) {
            rasteriser.Deliver({answer->ticket, {std::move(answer->bitmap)}});
            continue;
        }
        const std::string why = !answer->error.empty()          ? answer->error
                                : answer->bitmap.pixels.empty() ? std::string("no pixels came")
                                                                : fmt::format("it came at {}x{}", came.x, came.y);
        Log::Info(fmt::format("The sprite {} at {}x{} is rasterised by the game instead: {}",
                              asked->second.sprite->name, size.x, size.y, why));
        rasteriser.Add(answer->ticket, std::move(job.mapped()));
    }
}

bool Atlas::UploadFinished(bool withinBudget) {
    std::size_t uploaded = 0;
    const std::size_t pagesBefore = pages.size();
    if (banded) uploaded += UploadBand(withinBudget ? kUploadBudget : std::numeric_limits<std::size_t>::max());
    while (!banded && (!withinBudget || (uploaded < kUploadBudget && pages.size() == pagesBefore))) {
        std::optional<Rasteriser::Result> result = rasteriser.TakeFinished();
        if (!result) break;
        const std::size_t pixels = std::max<std::size_t>(result->picture.bitmap.pixels.size(), 1);
        if (withinBudget && pixels > kUploadBudget) {
            Upload(std::move(*result), true);
            if (banded) uploaded += UploadBand(kUploadBudget);
            continue;
        }
        uploaded += pixels;
        Upload(std::move(*result), false);
    }
    return uploaded > 0;
}

Atlas::Raster* Atlas::RasterOf(const Request& asked) {
    if (asked.sprite) {
        const auto rasters = sprites.find(asked.sprite);
        if (rasters == sprites.end()) return nullptr;
        const auto found = algo::Find(rasters->second, asked.size, &Raster::size);
        return found != rasters->second.end() ? &*found : nullptr;
    }
    const auto found = glyphs.find(asked.glyph);
    return found != glyphs.end() ? &found->second : nullptr;
}

void Atlas::Upload(Rasteriser::Result result, bool inBands) {
    const auto request = requests.extract(result.ticket);
    if (request.empty()) return;
    const Request& asked = request.mapped();
    if (asked.sprite && !result.error.empty())
        Log::Error(fmt::format("The sprite {} cannot be drawn: {}", asked.sprite->name, result.error));
    if (!RasterOf(asked)) return;
    const Bitmap& bitmap = result.picture.bitmap;
    if (inBands && bitmap.pixels.size() > kUploadBudget) {
        const auto [page, corner] = Place({bitmap.width, bitmap.height});
        banded = Banded{asked, std::move(result.picture), page, corner};
        return;
    }
    Placed(asked, Add(bitmap), result.picture);
}

std::size_t Atlas::UploadBand(std::size_t pixels) {
    Banded& band = *banded;
    const Bitmap& bitmap = band.picture.bitmap;
    const int left = bitmap.height - band.rowsDone;
    const int rows = std::clamp(static_cast<int>(std::min<std::size_t>(pixels / bitmap.width, left)), 1, left);
    const SDL_Rect area{band.corner.x, band.corner.y + band.rowsDone, bitmap.width, rows};
    SDL_UpdateTexture(band.page->texture.get(), &area,
                      bitmap.pixels.data() + static_cast<std::size_t>(band.rowsDone) * bitmap.width, bitmap.width * 4);
    band.rowsDone += rows;
    if (band.rowsDone == bitmap.height) {
        const SDL_Rect whole{band.corner.x, band.corner.y, bitmap.width, bitmap.height};
        Placed(band.asked, {{bitmap.width, bitmap.height}, RegionOf(*band.page, whole), band.page, true}, band.picture);
        banded.reset();
    }
    return static_cast<std::size_t>(rows) * bitmap.width;
}

void Atlas::Placed(const Request& asked, const Raster& added, const Rasteriser::Picture& picture) {
    Raster* raster = RasterOf(asked);
    if (!raster) return;
    const glm::ivec2 size = raster->size;
    *raster = added;
    raster->size = size;
    const Bitmap& bitmap = picture.bitmap;
    if (!asked.sprite && !bitmap.pixels.empty()) {
        // The padding lies outside the glyph's box.
        const Vec2 offset = picture.offset;
        raster->region.box = {offset / asked.glyphSize, (offset + bitmap.Size() - 2.0f) / asked.glyphSize};
    }
}

void Atlas::LetGoOfUnusedPages() {
    const bool overBudget = static_cast<float>(pixelsHeld) > kBudget * std::max(1.0f, windowScale * windowScale);
    std::vector<const Page*> unused;
    for (const auto& page : pages)
        if (page->filled > 0 && frame - page->lastUsed > (overBudget ? 1 : kUnusedFrames) &&
            !(banded && banded->page == page.get()))
            unused.push_back(page.get());
    if (unused.empty()) return;

    ++answers;
    ForgetRecent();
    const auto isUnusedPage = [&](const Page* page) { return algo::Find(unused, page) != unused.end(); };
    const auto isUnused = [&](const Raster& raster) { return raster.page && isUnusedPage(raster.page); };
    for (auto entry = sprites.begin(); entry != sprites.end();) {
        std::erase_if(entry->second, isUnused);
        entry = entry->second.empty() ? sprites.erase(entry) : std::next(entry);
    }
    std::erase_if(glyphs, [&](const auto& entry) { return isUnused(entry.second); });
    std::erase_if(pages, [&](const auto& page) {
        if (!isUnusedPage(page.get())) return false;
        pixelsHeld -= static_cast<std::size_t>(page->size.x) * page->size.y;
        return true;
    });
}

std::size_t Atlas::RecentSlot(const SpriteInfo* sprite, glm::ivec2 size) {
    const auto mixed = reinterpret_cast<std::uintptr_t>(sprite) / alignof(SpriteInfo) * 31 +
                       static_cast<std::uintptr_t>(size.x) * 7 + static_cast<std::uintptr_t>(size.y);
    return mixed % kRecent;
}

std::size_t Atlas::RecentSlot(std::uint64_t glyph) {
    // The code point's bits are the high ones; the multiply brings them down with the size's.
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>((glyph * kSpread) >> 55) % kRecent;
}

void Atlas::ForgetRecent() {
    recentSprites.fill({});
    recentGlyphs.fill({});
}

Atlas::Region Atlas::Use(const Raster& raster) {
    if (raster.page) raster.page->lastUsed = frame;
    return raster.region;
}

void Atlas::Used(const SDL_Texture* texture) {
    for (const auto& page : pages)
        if (page->texture.get() == texture) page->lastUsed = frame;
}

Atlas::Raster Atlas::Add(const Bitmap& padded) {
    if (padded.pixels.empty()) return {.ready = true};
    const glm::ivec2 size{padded.width, padded.height};
    const auto [page, corner] = Place(size);
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_UpdateTexture(page->texture.get(), &area, padded.pixels.data(), padded.width * 4);
    return {size, RegionOf(*page, area), page, true};
}

std::pair<Atlas::Page*, glm::ivec2> Atlas::Place(glm::ivec2 size) {
    Page* page = nullptr;
    std::optional<glm::ivec2> corner;
    for (std::size_t i = 0; i < pages.size() && !corner; ++i) corner = (page = pages[i].get())->space.Reserve(size);
    if (!corner) {
        const glm::ivec2 shared = pages.empty() ? kFirstPageSize : kPageSize;
        const bool large = size.x > shared.x / 2 || size.y > shared.y / 2;
        page = &AddPage(large ? size : shared);
        corner = page->space.Reserve(size);
    }
    page->filled += static_cast<std::size_t>(size.x) * size.y;
    return {page, *corner};
}

// Inside the padding.
Atlas::Region Atlas::RegionOf(const Page& page, const SDL_Rect& area) {
    const Vec2 pageSize = page.size;
    return {page.texture.get(), Vec2(area.x + 1, area.y + area.h - 1) / pageSize,
            Vec2(area.x + area.w - 1, area.y + 1) / pageSize};
}

Atlas::Page& Atlas::AddPage(glm::ivec2 size) {
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pixelsHeld += static_cast<std::size_t>(size.x) * size.y;
    return *pages.emplace_back(std::make_unique<Page>(Page{{texture, {}}, size, Skyline(size), 0, frame}));
}

}  // namespace engine
