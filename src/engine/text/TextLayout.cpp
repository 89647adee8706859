/*
 * Lays text out in steps that share the pieces and lines buffers. Parse copies a running style
 * onto each piece, lets tags change that style, then sets the glyph advances in font sizes.
 * Measure has BreakLines cut the pieces into lines. Place repeats that at shrinking sizes until
 * the lines fit, then writes pens and placedSize, which BoxOf reads. So Parse comes before Measure
 * or Place, and Place before BoxOf.
 */
#include "engine/text/TextLayout.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/text/Font.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// In font sizes. Lines are centred on their capitals.
constexpr float kCapitalHeight = 0.7f;
constexpr float kIconHeight = 1.15f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.1f;

Sprite IconNamed(std::string_view name) {
    const auto& numbered = Engine::Current().Settings().textIcons;
    const std::optional<int> index = ParseInt(name);
    // A number outside the list is looked up as a name.
    return Sprite::Find(index && *index >= 0 && *index < std::ssize(numbered) ? numbered[*index] : name);
}

}  // namespace

void TextLayout::Parse(std::string_view text, bool markup) {
    pieces.clear();
    Piece current;
    for (std::size_t at = 0; at < text.size();) {
        const auto close = markup && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (close != std::string_view::npos && ApplyTag(text.substr(at + 1, close - at - 1), current)) {
            at = close + 1;
            continue;
        }
        pieces.push_back(current);
        pieces.back().codePoint = utf8::Next(text, at);
    }
    Font& font = Font::Get();
    // An advance depends on the next code point, so this waits until the pieces are known. An icon
    // or the end counts as 0.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (piece.icon || piece.codePoint == '\n') continue;
        piece.advance =
            piece.scale * font.Advance(piece.codePoint, i + 1 < pieces.size() ? pieces[i + 1].codePoint : 0);
    }
}

// False for anything that is not a tag, which is then shown as it stands.
bool TextLayout::ApplyTag(std::string_view tag, Piece& current) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // Without an '=' the start would lie one past the end, where substr throws; the min leaves an
    // empty value.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

    if (name == "color" || name == "/color") {
        current.color = ParseColor(value);
    } else if (name == "link" || name == "/link") {
        current.link = value;
    } else if (name == "size" || name == "/size") {
        // 150% gives 1.5, and a value that does not parse gives 1.
        current.scale = std::clamp(ParseFloat(value.substr(0, value.find('%'))).value_or(100) / 100, 0.1f, 4.0f);
    } else if (const Sprite icon = name == "sprite" ? IconNamed(value) : nullptr) {
        Piece& piece = pieces.emplace_back(current);
        piece.icon = icon;
        piece.advance = current.scale * kIconHeight * icon.Size().x / icon.Size().y;
    } else {
        return false;
    }
    return true;
}

// `limit` and the widths are in font sizes. A word longer than the limit keeps its line.
void TextLayout::BreakLines(float limit) {
    lines.clear();
    Line line{0, 0, 0};
    std::optional<Line> atLastSpace;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.codePoint == '\n') {
            lines.push_back({line.begin, i, line.width});
            line = {i + 1, 0, 0};
            atLastSpace.reset();
            continue;
        }
        // Saved before the space is added, so a broken line's width leaves it out.
        if (piece.codePoint == ' ') atLastSpace = Line{line.begin, i, line.width};
        line.width += piece.advance;
        if (line.width <= limit || !atLastSpace) continue;
        lines.push_back(*atLastSpace);
        // With advances of 1 and a limit of 5, "aaa bbb" overflows at its second b with width 6.
        // The first line ends at index 3 with width 3, and the next begins at 4 with 6 - 3 - 1 =
        // 2. The space belongs to neither line.
        line = {atLastSpace->end + 1, 0, line.width - atLastSpace->width - pieces[atLastSpace->end].advance};
        atLastSpace.reset();
    }
    // Even an empty text gets one line, which Measure needs for its line count less one.
    lines.push_back({line.begin, pieces.size(), line.width});
}

Vec2 TextLayout::Measure(const Style& style, float width) {
    // The small surplus keeps rounding from wrapping a text whose box is exactly its width.
    BreakLines(style.wrap && width > 0 ? width / style.size + 1e-3f : std::numeric_limits<float>::max());
    const float widest = algo::Max(lines, {}, &Line::width).width;
    return Vec2(widest, 1 + style.lineSpacing * static_cast<float>(lines.size() - 1)) * style.size;
}

void TextLayout::Place(Style style, const Rect& box) {
    const Vec2 room = box.Size();
    const float smallest = style.size * kSmallestShare;
    Vec2 needed = Measure(style, room.x);
    while (style.size > smallest) {
        const auto share = [&](int axis) { return room[axis] > 0 && needed[axis] > 0 ? room[axis] / needed[axis] : 1; };
        const float fit = std::min(share(0), share(1));
        if (fit > 0.999f) break;
        // Unwrapped text scales in proportion, so one step by the fit is enough. Wrapped text
        // breaks elsewhere at each size, so its needs can't be foretold and it shrinks 5% at a
        // time.
        style.size *= style.wrap ? kShrinkStep : fit;
        needed = Measure(style, room.x);
    }
    placedSize = style.size;

    const float across = static_cast<float>(style.align) / 2;
    const float top = box.max.y - (room.y - needed.y) * static_cast<float>(style.verticalAlign) / 2;
    // The capitals' middle lies half a size below the top and the baseline 0.35 further: 17 units
    // down at size 20.
    float baseline = top - placedSize * (1 + kCapitalHeight) / 2;
    for (const Line& line : lines) {
        float x = box.min.x + (room.x - line.width * placedSize) * across;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pieces[i].pen = {x, baseline};
            x += pieces[i].advance * placedSize;
        }
        baseline -= style.lineSpacing * placedSize;
    }
}

Rect TextLayout::BoxOf(const Piece& piece) const {
    // The advance already includes the piece's scale; the height does not.
    const Vec2 size = Vec2(piece.advance, kIconHeight * piece.scale) * placedSize;
    return Rect::Around(piece.pen + Vec2(size.x, kCapitalHeight * piece.scale * placedSize) / 2.0f, size);
}

}  // namespace engine
