#pragma once

#include "engine/ui/TextField.h"
#include "game/Prelude.h"
#include "game/persistence/snapshots/SaveSlots.h"

namespace game {

class UI_SaveSlots;

// One snapshot in the panel, with its note open for editing.
class UI_SaveSlot : public Component {
public:
    void Set(int slotID, const SaveSlots::SaveSlotInspector& listed, UI_SaveSlots& panel);
    void Save();
    void Load();
    void Delete();
    void UpdateInfo();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, filename, textInput);
        OPERATIONS(d, Save, Load, Delete, UpdateInfo);
    }

private:
    Ref<Text> filename;
    Ref<TextField> textInput;
    // As the one-line field shows it.
    std::string shownNote;
    int slot = 0;
    Ref<UI_SaveSlots> controller;
};

}  // namespace game
