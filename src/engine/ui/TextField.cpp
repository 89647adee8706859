/*
 * Keeps the typed text apart from what the label shows. Typing and outside callers both go through
 * SetText, which filters, shortens, stores and displays the value before it raises the event.
 */
#include "engine/ui/TextField.h"

#include "engine/text/Utf8.h"

namespace engine {

REGISTER(TextField);

void TextField::SetText(std::string_view value) {
    std::string accepted(value);
    // The byte is unsigned so that the bytes of multi-byte UTF-8 characters, 128 and up, do not
    // count as control characters.
    std::erase_if(accepted, [this](unsigned char byte) {
        return byte < ' ' || (!allowAngleBrackets && (byte == '<' || byte == '>'));
    });
    while (characterLimit > 0 && utf8::Utf16Length(accepted) > static_cast<std::size_t>(characterLimit))
        utf8::DropLast(accepted);
    const bool changed = std::exchange(text, accepted) != accepted;
    ShowText();
    if (changed) onValueChanged.Invoke(accepted);
}

void TextField::Activate() {
    if (const auto module = PointerModule::Current()) module->Select(&GetObject());
}

void TextField::OnSelect() {
    editing = true;
    ShowText();
}

void TextField::OnDeselect() {
    editing = false;
    ShowText();
    onEndEdit.Invoke(text);
}

bool TextField::OnUpdateSelected() {
    if (Input::KeyPressed(Key::Erase) || !Input::TypedText().empty()) {
        // Erasing and typing in one frame make a single edit, stored before Submit lets go of the
        // field.
        std::string edited = text;
        if (Input::KeyPressed(Key::Erase)) utf8::DropLast(edited);
        SetText(edited.append(Input::TypedText()));
    }
    if (Input::KeyPressed(Key::Submit)) PointerModule::Current()->Select(nullptr);
    return true;
}

void TextField::ShowText() {
    // The cursor mark goes to the label only, never into `text`.
    label->SetText(editing ? text + '|' : text);
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}

}  // namespace engine
