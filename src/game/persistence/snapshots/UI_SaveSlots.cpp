#include "game/persistence/snapshots/UI_SaveSlots.h"

#include "game/base/utility/ArrayExtensions.h"

namespace game {

REGISTER(UI_SaveSlot);
REGISTER(UI_SaveSlots);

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
    shownNote = textInput->GetText();
    controller->ReplaceNoteInfo(slot, shownNote);
}

void UI_SaveSlots::OnEnable() {
    slotTemplate->Hide();
    if (slots) RefreshSlots();
}

void UI_SaveSlots::RefreshSlots() {
    slots->RefreshSlotsList();
    ResizeArrayTo(
        uiSlots, slots->SlotCount(), [this] { return Instantiate(slotTemplate, slotList); },
        [](const Ref<UI_SaveSlot>& row) { row->GetObject().Destroy(); });
    for (int i = 0; i < slots->SlotCount(); ++i) uiSlots[i]->Set(i, slots->Savegames()[i], *this);
}

void UI_SaveSlots::SaveSlot(int slotID) {
    slots->SaveSlotData(slotID, true);
    Hide();
}

void UI_SaveSlots::DeleteSlot(int slotID) {
    slots->DeleteSlot(slotID);
    RefreshSlots();
}

}  // namespace game
