/*
 * Forwards the panel's buttons and its rows' requests to the shared SaveSlots. SetSlots has to
 * come first, since the other calls use the slots without checking for them.
 */
#pragma once

#include "engine/ui/TextField.h"
#include "game/Prelude.h"
#include "game/persistence/snapshots/SaveSlots.h"
#include "game/persistence/snapshots/UI_SaveSlot.h"

namespace game {

// The developer's panel that lists the snapshots. The developer menu beside it hands it the app's slots.
class UI_SaveSlots : public Component {
public:
    void SetSlots(Ref<SaveSlots> appSlots) { slots = std::move(appSlots); }
    void RefreshSlots();
    // The next open slot lies one past the listing, which makes SaveSlotData choose a new file
    // name.
    void NewSave() { SaveSlot(slots->NextOpenSlot()); }
    void SaveSlot(int slotID);
    void LoadSlot(int slotID) { slots->LoadSlotData(slotID, true); }
    void DeleteSlot(int slotID);
    void ReplaceNoteInfo(int slotID, const std::string& text) { slots->ReplaceNoteInfo(slotID, text); }
    void OpenFolder() { slots->OpenStorageLocation(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, slotTemplate, slotList);
        OPERATIONS(d, NewSave, OpenFolder);
    }

private:
    void OnEnable() override;

    Ref<UI_SaveSlot> slotTemplate;
    Ref<Object> slotList;
    Ref<SaveSlots> slots;
    // The row at index i shows slot i.
    std::vector<Ref<UI_SaveSlot>> uiSlots;
};

}  // namespace game
