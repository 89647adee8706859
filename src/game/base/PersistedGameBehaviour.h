#pragma once

#include "game/Prelude.h"
#include "game/base/PersistedBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/persistence/SaveMarks.h"

namespace game {

// The record is read again on every Initialize, and written only after SetDirty.
template <class StateClass>
class PersistedGameBehaviour : public PersistedBehaviour {
public:
    StateClass& State() { return state; }
    const StateClass& State() const { return state; }
    void SetState(StateClass value) {
        state = std::move(value);
        hasState = true;
        SetDirty();
    }
    // False until the first load.
    bool HasState() const { return hasState; }

    virtual void SetDirty() { stateDirty = true; }
    bool IsDirty() const { return stateDirty; }
    void AddSaveMarks(SaveMarks& into) const { into.push_back(&stateDirty); }

    // True when a stored state was found.
    virtual bool LoadData() {
        stateDirty = false;
        std::optional<StateClass> stored = controllers->save->template GetObject<StateClass>(PersistedFieldName());
        hasState = true;
        if (stored)
            state = std::move(*stored);
        else
            InitializeData();
        return stored.has_value();
    }

    // Writes the record into the store when it changed since it was last written.
    virtual void Save(ISaveController& store) {
        if (!stateDirty) return;
        store.SetObject(PersistedFieldName(), state);
        stateDirty = false;
    }
    void Save() { Save(*controllers->save); }
    void SaveData() { Save(); }

    // What the record's own load and save use; a class that declares its own parts names `save` too if it uses it.
    HUB_PARTS(save);

protected:
    virtual void InitializeData() { SetState({}); }
    void OnInitialize() override { LoadData(); }

    StateClass state{};

private:
    bool hasState = false;
    bool stateDirty = false;
};

}  // namespace game
