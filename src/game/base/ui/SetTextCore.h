#pragma once

#include <variant>

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// Writes a value into some kind of text, through a format that content gives. Screens hold one of these
// and need not know what is behind it.
class SetTextCore : public Component {
public:
    // Takes a text or any number. A faulty format is an error and changes nothing. A number is written again, with
    // the language's marks, when the language changes.
    void SetText(const FormatArgument& value);
    void SetText(const BigValue& value) { Remember(value), Write(value); }
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) void SetText(T number) {
        if constexpr (std::is_floating_point_v<T>)
            Remember(number);
        else if constexpr (std::is_signed_v<T>)
            Remember(static_cast<std::int64_t>(number));
        else
            Remember(static_cast<std::uint64_t>(number));
        Write(number);
    }
    virtual void SetTextFormat(const FormatArgument& value);
    // The text as it stands, without the format; it shows the setter when `showOnSet` says so.
    void SetTextNoFormat(const std::string& text);
    // Turns "[value]" into "{0}".
    virtual void ValidateStringFormat();
    virtual void SetColor(Color color) = 0;
    void OnUpdateLocalization() { onUpdateLocalization.Invoke(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, showOnSet, stringFormat, onUpdateLocalization);
        OPERATION(d, "SetText", &SetTextCore::SetTextFromEvent<std::string>);
        OPERATION(d, "SetText", &SetTextCore::SetTextFromEvent<int>);
        OPERATION(d, "SetText", &SetTextCore::SetTextFromEvent<float>);
        OPERATION(d, "SetText", &SetTextCore::SetTextFromEvent<double>);
        OPERATIONS(d, SetTextNoFormat, SetColor, OnUpdateLocalization);
    }

    bool showOnSet = true;
    std::string stringFormat = "{0}";
    Event<> onUpdateLocalization;

protected:
    // Puts the text where this kind of setter shows it.
    virtual void Present(const std::string& text) = 0;
    // Appends to `out`; false when the format is faulty.
    virtual bool FormatValue(std::string& out, const FormatArgument& value) const;

private:
    template <class T>
    void SetTextFromEvent(const T& value) {
        SetText(value);
    }
    using ShownNumber = std::variant<std::monostate, std::int64_t, std::uint64_t, float, double, BigValue>;
    void Remember(ShownNumber number);
    void Write(const FormatArgument& value);
    void WriteAgain();

    std::string formatted;
    ShownNumber shownNumber;
    bool followsLanguage = false;
};

// The nearest Text at or below a setter's object, found once and kept in `kept`; it reads nothing of the setter
// but its object.
Text& NearestText(const Component& setter, Ref<Text>& kept);

}  // namespace game
