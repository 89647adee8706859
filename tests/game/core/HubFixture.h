#pragma once

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/persistence/SaveInspection.h"
#include "game/world/PlayerController.h"
#include "support/GameTest.h"

namespace game {

// A fresh game, launched, with shortcuts to the hub and its stores.
class HubFixture : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static BaseGameController& Hub() { return *HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static GameController& WholeHub() { return *HubControls::Current(); }
    static PlayerController& Player() { return *PartsOf(Hub()).playerController; }
    static ISaveController& SaveGame() { return *PartsOf(*AppController::Instance()).saveGame; }
    static ISaveController& Prefs() { return *PartsOf(*AppController::Instance()).preferences; }
    static std::string Saved(std::string_view key) { return DescribeSaveEntry(key).value_or("nothing"); }

    // Starts again from the present save as `edit` leaves it.
    void RelaunchWith(const std::function<void()>& edit) {
        PartsOf(Hub()).run.SaveAll();
        PartsOf(Hub()).blockSavegame = true;
        edit();
        AppController::Instance()->Save();
        Frame();
        KillAndRelaunch();
    }

    template <class Record>
    static void Edit(std::string_view key, auto change) {
        Record record = SaveGame().GetObject<Record>(key).value_or(Record{});
        change(record);
        SaveGame().SetObject(key, record);
    }
};

}  // namespace game
