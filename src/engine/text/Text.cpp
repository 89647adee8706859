#include "engine/text/Text.h"

#include <atomic>

#include "engine/render/Painter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// The font size at which `outline` and `shadow` are given.
constexpr float kNominalSize = 40;

// Never the same twice, whichever text asks: a painter may hold the drawing of another text that stood at the same
// address before.
std::uint64_t NewLook() {
    static std::atomic<std::uint64_t> looks{0};
    return ++looks;
}

}  // namespace

REGISTER(Text);

void Text::OnCreate() {
    Graphic::OnCreate();
    Localize();
}

void Text::SetText(std::string_view value) {
    term.key.clear();
    Assign(value);
}

void Text::Assign(std::string_view value) {
    if (text == value) return;
    text = value;
    Changed();
}

void Text::Changed() {
    layoutIsStale = true;
    if (const auto fitter = GetComponent<TextFitter>()) fitter->MarkStale();
}

void Text::SetFontSize(float value) {
    if (std::exchange(size, value) != value) Changed();
}

void Text::SetTerm(std::string_view key) {
    if (term.key == key) return;
    term.key = key;
    Localize();
}

void Text::SetParameter(std::string_view name, std::string_view value) {
    std::string* known = parameters.Find(name);
    if (known && *known == value) return;
    (known ? *known : parameters[std::string(name)]) = value;
    Localize();
}

void Text::Localize() {
    if (term.key.empty()) return;
    const std::string* const translation = Localization::Get().Find(term.key);
    if (!translation) return Assign(Translate(term.key));

    text.clear();
    for (std::string_view rest = *translation; !rest.empty();) {
        const auto close = rest.front() == '[' ? rest.find(']') : std::string_view::npos;
        const std::string* value =
            close == std::string_view::npos ? nullptr : parameters.Find(rest.substr(1, close - 1));
        text += value ? std::string_view(*value) : rest.substr(0, 1);
        rest.remove_prefix(value ? close + 1 : 1);
    }
    Changed();
}

const TextLayout& Text::Arranged() const {
    if (std::exchange(layoutIsStale, false)) {
        layout.Parse(text, markup);
        layout.Place({size, lineSpacing, wrap, align, verticalAlign}, GetObject().LocalRect());
        lookIsStale = true;
    }
    return layout;
}

Vec2 Text::PreferredSize() const {
    layoutIsStale = true;
    layout.Parse(text, markup);
    return layout.Measure({size, lineSpacing, wrap, align, verticalAlign}, GetObject().Size().x);
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextLayout::Piece& piece : Arranged().Pieces())
        if (!piece.icon) utf8::Append(plain, piece.codePoint);
    return plain;
}

std::string Text::LinkAt(Vec2 worldPoint) const {
    const Vec2 point = GetObject().ToLocal(worldPoint);
    for (const TextLayout::Piece& piece : Arranged().Pieces())
        if (!piece.link.empty() && layout.BoxOf(piece).Contains(point)) return std::string(piece.link);
    return {};
}

void Text::Draw(Painter& painter) {
    const auto pieces = Arranged().Pieces();
    const Look now{color * tint, outline, shadow, outlineColor, shadowColor};
    if (std::exchange(lookIsStale, false) || now != drawnLook) {
        drawnLook = now;
        look = NewLook();
    }
    if (painter.DrawAsBefore(*this, look)) return;
    const float unit = layout.PlacedSize() / kNominalSize;
    const Color fill = color * tint;
    // A word with letters missing reads as a broken screen: until every glyph is in, the text draws nothing. Every
    // glyph is still drawn, so that all that are missing are asked for in this frame.
    bool whole = true;
    const auto drawGlyphs = [&](float drop, float grow, auto colorOf) {
        for (const TextLayout::Piece& piece : pieces)
            if (piece.codePoint > ' ')
                whole &=
                    painter.DrawGlyph(piece.codePoint, piece.pen - Vec2(0, drop * unit),
                                      {layout.PlacedSize() * piece.scale, grow * unit * piece.scale}, colorOf(piece));
    };
    painter.Mark();
    // The rim fades faster than the fill, or it would show through as a dark smudge.
    const float rimAlpha = fill.a * fill.a;
    if (shadow != 0)
        drawGlyphs(shadow, outline, [&](auto&) { return shadowColor.WithAlpha(shadowColor.a * rimAlpha); });
    if (outline > 0) drawGlyphs(0, outline, [&](auto&) { return outlineColor.WithAlpha(outlineColor.a * rimAlpha); });
    drawGlyphs(0, 0, [&](auto& piece) { return piece.color ? piece.color->WithAlpha(piece.color->a * fill.a) : fill; });
    if (!whole) {
        painter.TakeBackToMark();
        return painter.DoneDrawing(*this);
    }
    for (const TextLayout::Piece& piece : pieces)
        if (piece.icon) painter.DrawSprite(piece.icon, layout.BoxOf(piece), Color().WithAlpha(fill.a));
    painter.DoneDrawing(*this);
}

}  // namespace engine
