#pragma once

#include "game/Prelude.h"
#include "game/base/persistence/SaveMarks.h"

namespace game {

class Boosts;
class GameController;
class ISaveController;

// Writes the hub's save: it asks the savers of `HubSavers` in their order to write their parts' records into the
// application's save store, only the parts that changed when asked so, then puts the running version into the
// preferences, and then flushes the stores, once for the whole save. The hub owns it and hands it itself, whose parts
// the savers reach.
class SaveWriter {
public:
    // Takes the stores, and where each saver's part marks a change, once the restart has set the parts up.
    void Prepare(GameController& hub, ISaveController& saves, ISaveController& preferences);
    bool IsPrepared() const { return saveStore != nullptr; }
    // Every part, or only the parts whose record changed since they last wrote it: the store then holds what a
    // save of every part would have written. Before `Prepare` there is nowhere to write, and nothing is written.
    void Save(GameController& hub, bool onlyChanged);
    // Puts the boost timers and the time last seen into the stores; the next flush writes them.
    void WriteTimers(const Boosts& boosts);
    void FlushPreferences();

    // Stores the present as the time last online, and as the latest seen when it is.
    static void WriteTimeLastSeen(ISaveController& store);

private:
    // The running version goes into the preferences once a run; the saves after that would write it again unchanged.
    void WriteVersion();

    // The application's stores, which outlive the hub: what the savers write into, and the plain preferences.
    ISaveController* saveStore = nullptr;
    ISaveController* preferenceStore = nullptr;
    // By saver, the flags that its part sets when its record changes; none for a part that every save asks.
    std::vector<SaveMarks> saveMarks;
    // Until this run's version is in the preferences.
    bool versionUnwritten = true;
};

}  // namespace game
