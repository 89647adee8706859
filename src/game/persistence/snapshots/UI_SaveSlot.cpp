/*
 * Fills one row from a listing entry and passes its buttons on to the panel, together with the
 * slot number it was last given. The number is only an index, so the panel has to call Set again
 * whenever the listing changes.
 */
#include "game/persistence/snapshots/UI_SaveSlot.h"

#include "game/base/utility/ArrayExtensions.h"
#include "game/persistence/snapshots/UI_SaveSlots.h"

namespace game {

REGISTER(UI_SaveSlot);

void UI_SaveSlot::Set(int slotID, const SaveSlots::SaveSlotInspector& listed, UI_SaveSlots& panel) {
    slot = slotID;
    controller = &panel;
    filename->SetText(listed.filename);
    // The field holds one line.
    shownNote = listed.saveInfo;
    std::replace(shownNote.begin(), shownNote.end(), '\n', ' ');
    textInput->SetText(shownNote);
    Show();
}

void UI_SaveSlot::Save() {
    controller->SaveSlot(slot);
}

void UI_SaveSlot::Load() {
    controller->LoadSlot(slot);
}

void UI_SaveSlot::Delete() {
    controller->DeleteSlot(slot);
}

void UI_SaveSlot::UpdateInfo() {
    // Leaving the field unedited must not flatten the note's lines.
    if (textInput->GetText() == shownNote) return;
    // Remembered before it is passed on, so a repeated call with the same text writes nothing.
    shownNote = textInput->GetText();
    controller->ReplaceNoteInfo(slot, shownNote);
}

}  // namespace game
