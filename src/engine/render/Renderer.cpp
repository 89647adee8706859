#include "engine/render/Renderer.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/render/Camera.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
// SDL's software renderer works out texture coordinates in 32 bits, and for a much larger triangle reads outside the
// texture.
constexpr float kSoftwareTile = 256;

#ifdef ISLEKEEP_RASTERISE_AHEAD
// Enough to keep up with a screen's pictures without crowding the machine.
int Workers() {
    constexpr unsigned kMostWorkers = 2;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostWorkers));
}
std::unique_ptr<OutsideRasteriser> Outside() {
    return nullptr;
}
#else
int Workers() {
    return 0;
}
// Without threads the page rasterises the pictures, where it can, off the game's frames.
std::unique_ptr<OutsideRasteriser> Outside() {
    return MakeBrowserRasteriser();
}
#endif

bool IsSoftware(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.99f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

float Longer(Vec2 size) {
    return std::max(std::abs(size.x), std::abs(size.y));
}

// How long a drawing is kept for a graphic that has not been drawn since, and how often they are looked over.
constexpr std::int64_t kKeptFrames = 64;

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target(target),
      isSoftware(IsSoftware(target)),
      sender(MakeWebGlSender(target)),
      atlas(target, Workers(), Outside()) {
    // The typeface is opened with the window, before the first frame, rather than in the frame of the first screen
    // with text, where it would cost that frame as much as the rest of it. One that cannot be read is reported by the
    // first text, as it would be without this.
    try {
        Font::Get();
    } catch (const std::exception&) {
    }
    // So is the atlas's first page, which every screen draws from.
    atlas.MakeFirstPage();
}

void Renderer::Draw(Vec2 origin, SDL_Color bars) {
    const Vec2 screen = Screen::Size();
    const Vec2 fit = screen / Engine::Current().Settings().designSize;
    atlas.BeginFrame(std::min(fit.x, fit.y));
    ++frame;
    drawnAsBefore = 0;
    keeping = {};
    vertices.clear();
    indices.clear();
    batches.clear();

    const Ref<Camera> camera = Camera::Main();
    const Rect view = Camera::MainView();
    const float zoom = screen.y / view.Size().y;
    const Affine steady = Affine::From(origin + Vec2(-view.min.x, view.max.y) * zoom, 0, {zoom, -zoom});
    const Affine shaken = steady * Affine::From(camera ? -camera->viewOffset : Vec2(0), 0, Vec2(1));

    // A graphic that fails is logged and the rest are drawn, with one guard for the whole run rather than one
    // for each graphic: in the browser each guarded call is a round trip through the page's script.
    const std::span<const DrawOrder::Item> items = order.CollectShown(view);
    clipOf.reset();
    for (std::size_t next = 0; next < items.size();)
        Log::Guarded([&] { DrawItems(items, next, view, steady, shaken); });
    ForgetUnusedDrawings();

    // A clear costs less than a fill, so the background is one unless there are bars to keep.
    SDL_Color background = ToBytes(camera ? camera->background : Color::Black());
    background.a = 255;
    glm::ivec2 targetSize;
    SDL_GetRendererOutputSize(target, &targetSize.x, &targetSize.y);
    const bool hasBars = origin != Vec2(0) || screen != Vec2(targetSize);
    const SDL_Color around = hasBars ? SDL_Color{bars.r, bars.g, bars.b, 255} : background;
    if (DrawsDirectly()) {
        const SDL_Rect area{static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(screen.x),
                            static_cast<int>(screen.y)};
        sender->Clear(around, hasBars ? &area : nullptr, background);
    } else {
        Clear(around);
        if (hasBars) {
            const SDL_FRect area{origin.x, origin.y, screen.x, screen.y};
            SDL_SetRenderDrawColor(target, background.r, background.g, background.b, 255);
            SDL_RenderFillRectF(target, &area);
        }
    }
    Submit();
    atlas.EndFrame();
}

void Renderer::Clear(SDL_Color color) const {
    if (DrawsDirectly()) return sender->Clear(color, nullptr, color);
    if (sender) sender->Forget();
    SDL_SetRenderDrawColor(target, color.r, color.g, color.b, 255);
    SDL_RenderClear(target);
}

// Out of line, so that nothing in it lies inside the guard's own try.
[[gnu::noinline]] void Renderer::DrawItems(std::span<const DrawOrder::Item> items, std::size_t& next, const Rect& view,
                                           const Affine& steady, const Affine& shaken) {
    while (next < items.size()) {
        const DrawOrder::Item& item = items[next++];
        alpha = item.alpha;
        // Most items share the clip of the item before them, mostly none at all.
        if (!clipOf || item.clip != *clipOf) {
            clipOf = item.clip;
            const Rect shown = item.clip.Intersection(view);
            clipShows = shown.Size().x > 0 && shown.Size().y > 0;
            clip = steady.Bounds(shown);
        }
        if (alpha * item.graphic->color.a < DrawOrder::kInvisible || !clipShows) continue;
        worldToPixels = item.onCanvas ? steady : shaken;
        SetTransform(item.graphic->GetObject().WorldMatrix());
        item.graphic->Draw(*this);
    }
}

void Renderer::Submit() const {
    if (DrawsDirectly()) return sender->Send(vertices, indices, batches);
    if (sender) sender->Forget();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const int end = i + 1 < batches.size() ? batches[i + 1].firstIndex : static_cast<int>(indices.size());
        SDL_RenderGeometry(target, batch.texture, &vertices[batch.firstVertex], indices[end - 1] + 1,
                           &indices[batch.firstIndex], end - batch.firstIndex);
    }
}

void Renderer::SetTransform(const Affine& localToWorld) {
    toPixels = worldToPixels * localToWorld;
    pixelsPerUnit = std::sqrt(std::max(glm::dot(toPixels.x, toPixels.x), glm::dot(toPixels.y, toPixels.y)));
}

void Renderer::DrawSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part) {
    const Rect pixels = toPixels.Bounds(rect);
    const bool shows = pixels.Overlaps(clip);
    Tested(pixels, shows);
    if (!shows) return;
    AddQuad(atlas.For(sprite, Longer(rect.Size() / part.Size()) * pixelsPerUnit), rect, part, color);
}

void Renderer::DrawSliced(Sprite sprite, const Rect& rect, Color color, float borderScale) {
    const Rect pixels = toPixels.Bounds(rect);
    const bool shows = pixels.Overlaps(clip);
    Tested(pixels, shows);
    if (!shows) return;
    const SpriteInfo& info = *sprite.Info();
    const Atlas::Region region = atlas.For(sprite, Longer(info.size) * borderScale * pixelsPerUnit);
    // Borders that do not fit shrink together, so that corners keep their shape.
    const Vec2 room = rect.Size() / glm::max(info.borderMin + info.borderMax, Vec2(1e-3f));
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array edges{rect.min, rect.min + info.borderMin * scale, rect.max - info.borderMax * scale, rect.max};
    const std::array cuts{Vec2(0), info.borderMin / info.size, 1.0f - info.borderMax / info.size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            AddQuad(region, cell(edges), cell(cuts), color);
        }
    }
}

void Renderer::DrawPolygon(Sprite sprite, std::span<const Corner> corners, Vec2 extent) {
    AddPolygon(atlas.For(sprite, Longer(extent) * pixelsPerUnit), corners);
}

bool Renderer::DrawGlyph(char32_t codePoint, Vec2 pen, GlyphStyle style, Color color) {
    if (style.size <= 0) return true;
    const Rect pixels = toPixels.Bounds(Rect::Around(pen, Vec2(3 * style.size)));
    const bool shows = pixels.Overlaps(clip);
    Tested(pixels, shows);
    if (!shows) return true;
    const Atlas::Region region = atlas.ForGlyph(codePoint, style.size * pixelsPerUnit, style.outline / style.size);
    if (region.waiting) return false;
    AddQuad(region, {pen + region.box.min * style.size, pen + region.box.max * style.size}, kWholeSprite, color);
    return true;
}

void Renderer::Mark() {
    marked = {vertices.size(), indices.size(), batches.size()};
}

// What is taken back was drawn with a picture missing, which counts as a stand-in, so it is never kept either.
void Renderer::TakeBackToMark() {
    vertices.resize(marked.vertex);
    indices.resize(marked.index);
    batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(marked.batch), batches.end());
}

bool Renderer::DrawAsBefore(const Graphic& graphic, std::uint64_t look) {
    keeping = {};
    if (!keepsDrawings) return false;
    Kept& before = kept[&graphic];
    before.frame = frame;
    // Moved, it draws the same vertices from another origin.
    const bool sameShape = before.look == look && before.alpha == alpha && before.answers == atlas.Answers() &&
                           before.clip == clip && before.toPixels.x == toPixels.x && before.toPixels.y == toPixels.y;
    if (sameShape && before.recorded) {
        const bool moved = before.toPixels.origin != toPixels.origin;
        if (!moved || FitsWhereMoved(before)) {
            SendAgain(before, moved);
            ++drawnAsBefore;
            return true;
        }
    }
    if (!sameShape) {
        // Many graphics change in every frame: what they draw is kept only once it has come out the same twice.
        before.look = look;
        before.toPixels = toPixels;
        before.clip = clip;
        before.alpha = alpha;
        before.answers = atlas.Answers();
        before.recorded = false;
        return false;
    }
    before.toPixels.origin = toPixels.origin;
    before.recorded = false;
    fromOrigin.clear();
    keeping = {&graphic, look, vertices.size(), indices.size(), batches.size(), atlas.StandIns(), atlas.Answers()};
    return false;
}

void Renderer::DoneDrawing(const Graphic& graphic) {
    if (keeping.graphic != &graphic) return;
    const Keeping began = std::exchange(keeping, {});
    // A drawing with a stand-in in it changes once the picture comes.
    if (atlas.StandIns() != began.standIns || atlas.Answers() != began.answers) return;
    const auto found = kept.find(&graphic);
    if (found == kept.end()) return;

    Kept& drawing = found->second;
    drawing.recorded = true;
    const auto firstVertex = static_cast<int>(began.vertex);
    drawing.vertices.assign(vertices.begin() + firstVertex, vertices.end());
    drawing.whole = began.whole && fromOrigin.size() == drawing.vertices.size();
    drawing.bounds = began.bounds;
    if (drawing.whole) {
        drawing.fromOrigin.assign(fromOrigin.begin(), fromOrigin.end());
        for (const SDL_Vertex& vertex : drawing.vertices)
            drawing.bounds = drawing.bounds.Including({vertex.position.x, vertex.position.y});
    } else {
        drawing.fromOrigin.clear();
    }
    drawing.indices.clear();
    drawing.runs.clear();
    // The drawing's first vertices may have joined the batch before it.
    for (std::size_t b = began.batch > 0 ? began.batch - 1 : 0; b < batches.size(); ++b) {
        const Batch& batch = batches[b];
        const int from = std::max(batch.firstIndex, static_cast<int>(began.index));
        const int to = b + 1 < batches.size() ? batches[b + 1].firstIndex : static_cast<int>(indices.size());
        if (from >= to) continue;
        drawing.runs.push_back({batch.texture, std::max(batch.firstVertex, firstVertex) - firstVertex,
                                static_cast<int>(drawing.indices.size())});
        for (int i = from; i < to; ++i) drawing.indices.push_back(batch.firstVertex + indices[i] - firstVertex);
    }
}

bool Renderer::FitsWhereMoved(const Kept& drawing) const {
    if (!drawing.whole) return false;
    // A pixel's leeway, so that no rounding of the moved places can cross the clip's edge.
    constexpr float kLeeway = 1;
    const Vec2 by = toPixels.origin - drawing.toPixels.origin;
    return drawing.bounds.min.x + by.x >= clip.min.x + kLeeway && drawing.bounds.min.y + by.y >= clip.min.y + kLeeway &&
           drawing.bounds.max.x + by.x <= clip.max.x - kLeeway && drawing.bounds.max.y + by.y <= clip.max.y - kLeeway;
}

// Appends the drawing as AddVertices appended it, joining the batch before it where that draws from its texture.
void Renderer::SendAgain(const Kept& drawing, bool moved) {
    const auto base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), drawing.vertices.begin(), drawing.vertices.end());
    if (moved) {
        SDL_Vertex* vertex = vertices.data() + base;
        for (const Vec2 place : drawing.fromOrigin) {
            const Vec2 position = toPixels.origin + place;
            vertex->position = {position.x, position.y};
            ++vertex;
        }
    }
    for (std::size_t r = 0; r < drawing.runs.size(); ++r) {
        const Kept::Run& run = drawing.runs[r];
        atlas.Used(run.texture);
        if (batches.empty() || batches.back().texture != run.texture)
            batches.push_back({run.texture, base + run.firstVertex, static_cast<int>(indices.size())});
        const int offset = base - batches.back().firstVertex;
        const int end =
            r + 1 < drawing.runs.size() ? drawing.runs[r + 1].firstIndex : static_cast<int>(drawing.indices.size());
        for (int i = run.firstIndex; i < end; ++i) indices.push_back(drawing.indices[i] + offset);
    }
}

void Renderer::ForgetUnusedDrawings() {
    if (!keepsDrawings) return kept.clear();
    if (frame % kKeptFrames != 0) return;
    std::erase_if(kept, [&](const auto& entry) { return frame - entry.second.frame >= kKeptFrames; });
}

void Renderer::AddQuad(const Atlas::Region& region, const Rect& rect, const Rect& part, Color color) {
    if (rect.min.x == rect.max.x || rect.min.y == rect.max.y) return;
    const std::array<Corner, 4> corners{{{rect.min, part.min, color},
                                         {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, color},
                                         {rect.max, part.max, color},
                                         {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, color}}};
    AddPolygon(region, corners);
}

void Renderer::AddPolygon(const Atlas::Region& region, std::span<const Corner> corners) {
    if (!region.texture) return;
    if (!isSoftware) return AddPart(region, corners, clip);

    Rect bounds{clip.max, clip.min};
    for (const Corner& corner : corners) bounds = bounds.Including(toPixels.Point(corner.position));
    bounds = bounds.Intersection(clip);
    for (float y = bounds.min.y; y < bounds.max.y; y += kSoftwareTile)
        for (float x = bounds.min.x; x < bounds.max.x; x += kSoftwareTile)
            AddPart(region, corners, clip.Intersection({{x, y}, Vec2(x, y) + kSoftwareTile}));
}

void Renderer::AddPart(const Atlas::Region& region, std::span<const Corner> corners, const Rect& within) {
    // Most polygons are quads wholly inside, which go to the vertices as they are; the rest are cut first.
    constexpr std::size_t kMostCornersAsTheyAre = 4;
    if (corners.size() <= kMostCornersAsTheyAre) {
        std::array<Vec2, kMostCornersAsTheyAre> at;
        bool inside = true;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            at[i] = toPixels.Point(corners[i].position);
            inside &= within.Contains(at[i]);
        }
        if (inside) {
            // The origin plus these is what Point gives, to the bit, from any origin.
            if (keeping.graphic && corners.size() >= 3)
                for (const Corner& corner : corners) fromOrigin.push_back(toPixels.Vector(corner.position));
            return AddVertices(region, corners, [&](std::size_t i) { return at[i]; });
        }
    }
    // Cut, it does not move with its origin.
    if (keeping.graphic) keeping.whole = false;
    polygon.clear();
    bool inside = true;
    for (const Corner& corner : corners) {
        polygon.push_back({toPixels.Point(corner.position), corner.uv, corner.color});
        inside &= within.Contains(polygon.back().position);
    }
    if (!inside) Clip(within);
    AddVertices(region, polygon, [&](std::size_t i) { return polygon[i].position; });
}

// `at(i)` gives the place of corner `i` in pixels.
void Renderer::AddVertices(const Atlas::Region& region, std::span<const Corner> corners, const auto& at) {
    if (corners.size() < 3) return;
    if (batches.empty() || batches.back().texture != region.texture)
        batches.push_back({region.texture, static_cast<int>(vertices.size()), static_cast<int>(indices.size())});
    const int first = static_cast<int>(vertices.size()) - batches.back().firstVertex;
    SDL_Color bytes{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        // The corners of a quad mostly share one colour.
        if (i == 0 || corner.color != corners[i - 1].color)
            bytes = ToBytes(corner.color.WithAlpha(corner.color.a * alpha));
        const Vec2 uv = glm::mix(region.from, region.to, corner.uv);
        const Vec2 position = at(i);
        vertices.push_back({{position.x, position.y}, bytes, {uv.x, uv.y}});
    }
    const auto fan = static_cast<int>(corners.size());
    const std::size_t start = indices.size();
    indices.resize(start + 3 * static_cast<std::size_t>(fan - 2));
    int* index = indices.data() + start;
    for (int i = 2; i < fan; ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
}

// Cuts the polygon by each side of the rectangle in turn.
void Renderer::Clip(const Rect& within) {
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const auto depth = [&](const Corner& c) {
            return side < 2 ? c.position[axis] - within.min[axis] : within.max[axis] - c.position[axis];
        };
        clipped.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& a = polygon[i];
            const Corner& b = polygon[(i + 1) % polygon.size()];
            if (depth(a) >= 0) clipped.push_back(a);
            if (!(depth(a) * depth(b) < 0)) continue;
            const float t = depth(a) / (depth(a) - depth(b));
            clipped.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        polygon.swap(clipped);
    }
}

}  // namespace engine
