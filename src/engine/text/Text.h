#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Styled text inside its object's rectangle, which it never leaves: it wraps if asked to and shrinks
// as far as it must. A side of length zero sets no limit. In the world, give the object scale 0.02.
// Markup: <color=#rrggbb or palette name>, <size=80%>, <link=id> (each with its closing tag),
// <sprite=N> and <sprite=icons/coin>.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    // Drops the term, if there is one.
    void SetText(std::string_view value);
    // The text without its markup.
    std::string PlainText() const;

    // With a term the text follows the language, and "[name]" in it is replaced by that parameter.
    const std::string& GetTerm() const { return term.key; }
    void SetTerm(std::string_view key);
    void SetParameter(std::string_view name, std::string_view value);
    void Localize();

    float FontSize() const { return size; }
    void SetFontSize(float value);
    // The size it is drawn at, after shrinking to its box.
    float ShownSize() const { return Arranged().PlacedSize(); }
    // The room the text wants at its full size, wrapped to the present width if it wraps.
    Vec2 PreferredSize() const;
    // The id of the link under a world point; empty when there is none.
    std::string LinkAt(Vec2 worldPoint) const;

    void Draw(Painter& painter) override;
    void OnLoaded() { Localize(); }

    static constexpr void Describe(auto& d) {
        Graphic::Describe(d);
        FIELDS(d, text, term, markup, size, align, verticalAlign, wrap, lineSpacing, outline, outlineColor, shadow,
               shadowColor);
        OPERATION(d, "SetText", &Text::SetTextFromEvent);
    }

    // In units at size 40; they grow and shrink with the text. Zero turns them off.
    float outline = 5;
    float shadow = 0;
    Color outlineColor = Color::Hex(0x1d2545);
    Color shadowColor = Color::Hex(0x1d2545);

protected:
    void OnCreate() override;
    void OnRectChanged() override { layoutIsStale = true; }

private:
    void SetTextFromEvent(const std::string& value) { SetText(value); }
    void Changed();
    void Assign(std::string_view value);
    const TextLayout& Arranged() const;

    std::string text;
    Term term;
    float size = 40;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    // Off for what the player has typed, which is shown as it stands.
    bool markup = true;
    float lineSpacing = 1.2f;

    // What its drawing depends on besides its layout.
    struct Look {
        Color fill;
        float outline;
        float shadow;
        Color outlineColor;
        Color shadowColor;
        bool operator==(const Look&) const = default;
    };

    OrderedMap<std::string, std::string> parameters;
    mutable TextLayout layout;
    mutable bool layoutIsStale = true;
    // Set when it is laid out again, until it is next drawn.
    mutable bool lookIsStale = true;
    Look drawnLook{};
    // Its look when last drawn, as the painter knows it.
    std::uint64_t look = 0;
};

}  // namespace engine
