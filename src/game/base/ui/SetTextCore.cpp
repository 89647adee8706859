/*
 * Turns a value into text through the format and hands it to Present, which each kind of setter
 * supplies. The last number stays in shownNumber, so that WriteAgain can format it anew after a
 * language change without passing through Remember.
 */
#include "game/base/ui/SetTextCore.h"

#include "game/base/DevLog.h"
#include "game/base/ui/SetTextUI.h"

namespace game {

namespace {

constexpr std::string_view kToken = "[value]";

}  // namespace

REGISTER(SetTextCore);
REGISTER(SetTextUI);

void SetTextCore::SetText(const FormatArgument& value) {
    // The old number is forgotten, or a later language change would write it over this value.
    shownNumber = std::monostate{};
    Write(value);
}

void SetTextCore::Write(const FormatArgument& value) {
    ValidateStringFormat();
    SetTextFormat(value);
}

void SetTextCore::Remember(ShownNumber number) {
    shownNumber = number;
    // The listener is added with the first number only; adding it each time would repeat the
    // rewriting.
    if (std::exchange(followsLanguage, true)) return;
    Localization::Get().onLanguageChanged.AddLazyListener(this, &SetTextCore::WriteAgain);
}

// Only the marks change: a number that was hidden stays hidden.
void SetTextCore::WriteAgain() {
    const bool shows = std::exchange(showOnSet, false);
    std::visit(
        [this](const auto& number) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(number)>, std::monostate>) Write(number);
        },
        shownNumber);
    showOnSet = shows;
}

void SetTextCore::SetTextFormat(const FormatArgument& value) {
    // FormatValue appends, so the previous text has to go first.
    formatted.clear();
    if (FormatValue(formatted, value))
        SetTextNoFormat(formatted);
    else
        DevLog::LogError(this, "[UI] {0} has the faulty format \"{1}\"", GetObject().Path(), stringFormat);
}

void SetTextCore::SetTextNoFormat(const std::string& text) {
    if (showOnSet && !IsActiveSelf()) Show();
    Present(text);
}

void SetTextCore::ValidateStringFormat() {
    // The stored format itself is changed: "x[value]" becomes "x{0}" once, and later calls find
    // nothing to replace.
    for (auto at = stringFormat.find(kToken); at != std::string::npos; at = stringFormat.find(kToken, at))
        stringFormat.replace(at, kToken.size(), "{0}");
}

bool SetTextCore::FormatValue(std::string& out, const FormatArgument& value) const {
    return TryFormatTo(out, stringFormat, {&value, 1}, ShownSeparators());
}

Text& NearestText(const Component& setter, Ref<Text>& kept) {
    if (!kept) kept = setter.GetObject().GetComponentInChildren<Text>();
    return *kept;
}

}  // namespace game
