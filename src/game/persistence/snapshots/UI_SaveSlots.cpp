/*
 * Keeps one row per listed snapshot, reusing rows and creating or destroying only the difference.
 * Every refresh sets all rows again, because a deletion shifts the numbers of the slots after it.
 */
#include "game/persistence/snapshots/UI_SaveSlots.h"

#include "game/base/utility/ArrayExtensions.h"

namespace game {

REGISTER(UI_SaveSlots);

void UI_SaveSlots::OnEnable() {
    slotTemplate->Hide();
    // The panel may be enabled before SetSlots has run.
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
