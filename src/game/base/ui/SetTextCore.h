#pragma once

#include "game/Prelude.h"

namespace game {

// Writes a value into some kind of text, through a format that content gives. Screens hold one of these
// and need not know what is behind it.
class SetTextCore : public Component {
public:
    // Takes a text or any number. A faulty format is an error and changes nothing.
    void SetText(const FormatArgument& value);
    virtual void SetTextFormat(const FormatArgument& value);
    virtual void SetTextNoFormat(const std::string& text);
    // Turns "[value]" into "{0}".
    virtual void ValidateStringFormat();
    virtual void SetColor(Color color) = 0;
    void OnUpdateLocalization() { onUpdateLocalization.Invoke(); }

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, showOnSet, stringFormat, onUpdateLocalization);
        d.Operation("SetText", &SetTextCore::SetTextFromEvent<std::string>);
        d.Operation("SetText", &SetTextCore::SetTextFromEvent<int>);
        d.Operation("SetText", &SetTextCore::SetTextFromEvent<float>);
        d.Operation("SetText", &SetTextCore::SetTextFromEvent<double>);
        OPERATIONS(d, SetTextNoFormat, SetColor, OnUpdateLocalization);
    }

    bool showOnSet = true;
    std::string stringFormat = "{0}";
    Event<> onUpdateLocalization;

protected:
    // Appends to `out`; false when the format is faulty.
    virtual bool FormatValue(std::string& out, const FormatArgument& value) const;

private:
    template <class T>
    void SetTextFromEvent(const T& value) {
        SetText(value);
    }

    std::string formatted;
};

}  // namespace game
