#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// A text setter whose value becomes the "[value]" of a translated sentence, and stays there when the
// language changes. It drives the nearest Text at or below its object, unless content names another.
class SetTextLocalized : public SetTextCore {
public:
    void ValidateStringFormat() override {}
    void SetColor(Color color) override { onColor.Invoke(color); }
    // A term without a translation changes nothing.
    void SetTerm(std::string_view term);
    void SetTerm(const Term& term) { SetTerm(term.key); }
    // Null for any name but "value".
    const std::string* GetParameterValue(std::string_view name) const;

    static constexpr void Describe(auto& d) {
        SetTextCore::Describe(d);
        FIELDS(d, localize, onColor);
    }

    Ref<Text> localize;
    Event<Color> onColor;

protected:
    void Present(const std::string& text) override;
    bool FormatValue(std::string& out, const FormatArgument& value) const override { return value.AppendTo(out); }

private:
    Text& Target();

    std::string parameter1;
};

}  // namespace game
