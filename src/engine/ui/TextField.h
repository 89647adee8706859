#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace engine {

// One line of text that the player types into while the field is selected.
class TextField : public Control {
public:
    const std::string& GetText() const { return text; }
    // Raises `onValueChanged` when the text changes, as typing does.
    void SetText(std::string_view value);
    // Selects the field.
    void Activate();

    void OnSelect() override;
    void OnDeselect() override;
    bool OnUpdateSelected() override;

    static constexpr void Describe(auto& d) {
        Control::Describe(d);
        REQUIRED_FIELDS(d, label);
        FIELDS(d, placeholder, characterLimit, allowAngleBrackets, onValueChanged, onEndEdit);
    }

    Ref<Text> label;
    // Shown while the field is empty.
    Ref<Object> placeholder;
    // In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    // Only for a text that is never shown with markup on.
    bool allowAngleBrackets = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void ShowText();

    std::string text;
    bool editing = false;
};

}  // namespace engine
