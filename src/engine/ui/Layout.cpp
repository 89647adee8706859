/*
 * Arranges children in lines or grids and fits objects to their text. A change queues a layout,
 * and RebuildStale works through the queue, while Rebuild runs a whole tree without waiting. Both
 * go through Run to the layout's own Arrange. The groups measure their children first, let
 * PlaceContent size the object and find the area, and then place each child.
 */
#include "engine/ui/Layout.h"

#include "engine/Engine.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

// Nested layouts settle in a few rounds; this only stops two that fight from hanging the frame.
constexpr std::size_t kMostArrangements = 10'000;

struct StaleLayouts {
    std::vector<Ref<Layout>> queue;
};

}  // namespace

REGISTER(LayoutGroup);
REGISTER(HorizontalLayout);
REGISTER(VerticalLayout);
REGISTER(GridLayout);
REGISTER(TextFitter);
REGISTER(IgnoreLayout);

void ReadContent(const ContentNode& node, Padding& value) {
    const auto sides = node.IsScalar() ? std::vector(4, node.As<float>()) : node.As<std::vector<float>>();
    if (sides.size() != 4) node.Fail("one number or [left, top, right, bottom] is expected");
    value = {sides[0], sides[1], sides[2], sides[3]};
}

// The flag keeps a layout from being queued twice. An inactive one is not marked, but OnEnable
// does so later.
void Layout::MarkStale() {
    if (IsActiveAndEnabled() && !std::exchange(stale, true)) AppLocal<StaleLayouts>().queue.emplace_back(this);
}

void Layout::Run() {
    // What arranging does to the object and its children is no reason to arrange again.
    stale = true;
    Log::Guarded([this] { Arrange(); });
    stale = false;
}

void Layout::Rebuild(Object& root) {
    // Children go first because a group measures their sizes.
    for (Object* child : root.Children())
        if (child->IsActiveSelf()) Rebuild(*child);
    for (const auto& component : root.Components())
        if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && layout->IsEnabled()) layout->Run();
}

void Layout::RebuildStale() {
    auto& queue = AppLocal<StaleLayouts>().queue;
    // Running a layout can queue others, which this same pass reaches, so the size is read anew
    // each time.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Layout* const layout = queue[i];
        // A layout that Rebuild has run since it was queued is no longer stale and is skipped.
        // Past the limit the flag is still cleared, or the layout could not be queued again.
        if (layout && std::exchange(layout->stale, false) && layout->IsActiveAndEnabled() && i < kMostArrangements)
            layout->Run();
    }
    queue.clear();
}

bool LayoutGroup::TakesPart(const Object& child) {
    return child.IsActiveSelf() && !child.GetComponent<IgnoreLayout>();
}

Vec2 LayoutGroup::AlignmentFactors() const {
    // The nine alignments read as rows of three from the top: Right is 5, so row 1 and column 2,
    // which gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2(column, 2 - row) / 2.0f;
}

Rect LayoutGroup::PlaceContent(Vec2 contentSize) {
    Object& owner = GetObject();
    const Vec2 padded = contentSize + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    if (fitWidth || fitHeight)
        owner.SetSize({fitWidth ? padded.x : owner.Size().x, fitHeight ? padded.y : owner.Size().y});
    // An object 300 wide with 200 of padded content has 100 to spare, and centring moves the
    // content by 50. A fitted side has nothing to spare.
    const Vec2 corner =
        owner.LocalRect().min + Vec2(padding.left, padding.bottom) + (owner.Size() - padded) * AlignmentFactors();
    return {corner, corner + contentSize};
}

void LayoutGroup::PlaceChild(Object& child, Vec2 bottomLeft) {
    child.SetLocalPosition(bottomLeft + child.Size() * child.Pivot());
}

void LineLayout::Arrange() {
    const int across = 1 - axis;
    Vec2 total{0};
    // Each child adds one spacing, which is one too many: three of 100 with spacing 10 make 320.
    // Without children the total is negative until it is raised to 0 below.
    total[axis] = -spacing;
    for (const Object* child : GetObject().Children()) {
        if (!TakesPart(*child)) continue;
        total[axis] += child->Size()[axis] + spacing;
        total[across] = std::max(total[across], child->Size()[across]);
    }
    const Rect area = PlaceContent(glm::max(total, Vec2(0)));

    float used = 0;
    for (Object* child : GetObject().Children()) {
        if (!TakesPart(*child)) continue;
        const Vec2 size = child->Size();
        Vec2 corner = area.min + (area.Size() - size) * AlignmentFactors();
        // The y axis points up, so a vertical line starts at the top edge and works down.
        corner[axis] = axis == 0 ? area.min.x + used : area.max.y - used - size.y;
        PlaceChild(*child, corner);
        used += size[axis] + spacing;
    }
}

void GridLayout::SetCellSize(Vec2 value) {
    cellSize = value;
    MarkStale();
}

void GridLayout::Arrange() {
    const auto children = GetObject().Children();
    const auto count = static_cast<int>(algo::CountIf(children, [](const Object* each) { return TakesPart(*each); }));
    const Vec2 pitch = cellSize + spacing;
    const float room = GetObject().Size().x - padding.left - padding.right;
    // The last cell needs no spacing after it, so one is added to the room: (320 + 10) / 110 gives
    // 3. The small extra keeps rounding from losing a column that just fits.
    const int perRow = std::max(1, columns > 0 ? columns : FloorToInt((room + spacing.x) / pitch.x + 1e-3f));
    const int rows = (count + perRow - 1) / perRow;
    const Rect area = PlaceContent(glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0)));

    int index = 0;
    for (Object* child : children) {
        if (!TakesPart(*child)) continue;
        const auto [row, column] = std::div(index++, perRow);
        // Seven children at three per row leave 2 gaps in the last row, which centring shifts by
        // one cell.
        const int gaps = alignLastRow && row == rows - 1 ? rows * perRow - count : 0;
        const Vec2 cell{static_cast<float>(column) + static_cast<float>(gaps) * AlignmentFactors().x, -row};
        child->SetSize(cellSize);
        PlaceChild(*child, Vec2(area.min.x, area.max.y - cellSize.y) + cell * pitch);
    }
}

void TextFitter::Arrange() {
    Object& owner = GetObject();
    const Ref<Text> text = GetComponent<Text>();
    if (fitWidth) {
        const float width = text->PreferredSize().x;
        owner.SetSize({maxWidth > 0 ? std::min(width, maxWidth) : width, owner.Size().y});
    }
    // The height is asked for after the width is set, so that it belongs to the text at its new
    // width.
    if (fitHeight) owner.SetSize({owner.Size().x, text->PreferredSize().y});
}

}  // namespace engine
