/*
 * Runs the table of HubSavers against the stores that Prepare was given. Prepare comes first, as
 * it gathers pointers to the parts' change flags, which Save later reads to choose the parts to
 * write. WriteTimers only sets values, so a Save has to follow; FlushPreferences covers the
 * preferences alone. Both stores may be the same object.
 */
#include "game/hub/SaveWriter.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/hub/GameController.h"
#include "game/hub/HubSavers.h"
#include "game/services/ads/Boosts.h"
#include "game/services/analytics/Analytics.h"

namespace game {

void SaveWriter::Prepare(GameController& hub, ISaveController& saves, ISaveController& preferences) {
    saveStore = &saves;
    preferenceStore = &preferences;
    saveMarks.clear();
    for (const HubSaver& saver : HubSavers()) {
        // A saver without marks gets an empty entry as well, so that saveMarks[i] belongs to saver
        // i.
        SaveMarks& marks = saveMarks.emplace_back();
        if (saver.marks) saver.marks(hub, marks);
    }
}

void SaveWriter::Save(GameController& hub, bool onlyChanged) {
    if (!IsPrepared()) {
        DevLog::LogError(this, "[SaveWriter] asked to save before it was prepared.");
        return;
    }
    // Each part writes its record into the stores, and then the stores are flushed, once for the whole save.
    const std::span<const HubSaver> savers = HubSavers();
    // If the sizes differ, every part is written: changed is then true from the start, and the
    // loop over the marks never indexes saveMarks.
    const bool marksKnown = saveMarks.size() == savers.size();
    for (std::size_t i = 0; i < savers.size(); ++i) {
        bool changed = !onlyChanged || !marksKnown || saveMarks[i].empty();
        // One set flag is enough: with false, true, false the loop stops after the second.
        for (std::size_t mark = 0; !changed && mark < saveMarks[i].size(); ++mark) changed = *saveMarks[i][mark];
        if (changed) savers[i].save(hub, *saveStore);
    }
    // Before the flushes, so that the version goes out with this save.
    if (!onlyChanged || versionUnwritten) WriteVersion();
    // As the application controller's Save: the preferences' flush waits for the end of the frame, so it carries
    // the text that the save store sets after it.
    if (saveStore != preferenceStore) preferenceStore->Save();
    saveStore->Save();
}

void SaveWriter::WriteVersion() {
    BaseGameController::SaveLatestVersion(*preferenceStore);
    versionUnwritten = false;
}

void SaveWriter::WriteTimers(const Boosts& boosts) {
    if (!IsPrepared()) return;
    Analytics::LogLastSeen(BaseGameController::CurrentTime());
    ISaveController& stored = *preferenceStore;
    stored.SetFloat(Boosts::SAVE_MoneyBoostTime, boosts.timerBonusMoney);
    stored.SetFloat(Boosts::SAVE_TowerSpeedBoostTime, boosts.timerBonusTowerSpeed);
    stored.SetInt(Boosts::SAVE_MoneyBoostCounter, boosts.countExtensionBonusMoney);
    stored.SetInt(Boosts::SAVE_TowerSpeedBoostCounter, boosts.countExtensionBonusTowerSpeed);
    stored.SetFloat(Boosts::SAVE_EnemyBoostTime, boosts.timerBonusEnemyHealth);
    WriteTimeLastSeen(*saveStore);
}

void SaveWriter::FlushPreferences() {
    if (!IsPrepared()) return;
    preferenceStore->Save();
}

void SaveWriter::WriteTimeLastSeen(ISaveController& store) {
    const DateTime now = BaseGameController::CurrentTime();
    store.WriteTimestamp(GameController::SAVE_LastTimeOnline, now);
    // This time only moves forward: if the clock goes back from 12:00 to 10:00, the last time
    // online becomes 10:00 and this stays 12:00. A store without one reads as the minimum, so the
    // first call writes it.
    if (now > store.ReadTimestamp(GameController::SAVE_LatestTimeSeen, DateTime::Min()))
        store.WriteTimestamp(GameController::SAVE_LatestTimeSeen, now);
}

}  // namespace game
