/*
 * Feeds the presented text to a Text as a parameter of its sentence, and switches that Text to
 * another term on request.
 */
#include "game/base/ui/SetTextLocalized.h"

namespace game {

namespace {

constexpr std::string_view kParameterName = "value";

}  // namespace

REGISTER(SetTextLocalized);

Text& SetTextLocalized::Target() {
    return NearestText(*this, localize);
}

void SetTextLocalized::Present(const std::string& text) {
    // Kept in a member because GetParameterValue hands out a pointer to it.
    parameter1 = text;
    Target().SetParameter(kParameterName, parameter1);
}

void SetTextLocalized::SetTerm(std::string_view term) {
    if (!term.empty() && Localization::Get().Find(term)) Target().SetTerm(term);
}

const std::string* SetTextLocalized::GetParameterValue(std::string_view name) const {
    return name == kParameterName ? &parameter1 : nullptr;
}

}  // namespace game
