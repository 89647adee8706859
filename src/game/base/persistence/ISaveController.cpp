#include "game/base/persistence/ISaveController.h"

#include "engine/storage/Preferences.h"
#include "game/base/DevLog.h"
#include "game/base/persistence/SaveChecks.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/SerializationExtensions.h"

namespace game {

namespace {

// A record's text in the store is plain: the store packs its whole dictionary in the layers of its own.
const SerializationExtensions::Layers kPlainRecord{};

}  // namespace

bool ISaveController::GetBool(std::string_view key, bool defaultValue) const {
    const int stored = GetInt(key, -1);
    return stored == 0 || stored == 1 ? stored == 1 : defaultValue;
}

int ISaveController::IncrementCounter(std::string_view counter, int defaultValue) {
    const int count = TruncateToInt(GetInt(counter, defaultValue) + 1.0);
    SetInt(counter, count);
    return count;
}

DateTime ISaveController::ReadTimestamp(std::string_view key, DateTime defaultValue) const {
    const std::int64_t packed = ParseLong(GetString(key)).value_or(0);
    return packed == 0 ? defaultValue : DateTime::FromPacked(packed, Time::UtcOffset());
}

void ISaveController::WriteTimestamp(std::string_view key, DateTime time) {
    SetString(key, std::to_string(time.ToPacked()));
}

XmlUtility::ReadOptions ISaveController::LoadChecks(std::vector<XmlUtility::DamagedField>* damaged) {
    return {SaveChecks::kPastMoments, SaveChecks::LatestSoundDate(), damaged};
}

XmlUtility::ReadResult ISaveController::ReadRecord(std::string_view key, engine::Value record,
                                                   std::vector<XmlUtility::DamagedField>& damaged) const {
    const std::string text = GetString(key);
    if (text.empty()) return XmlUtility::ReadResult::Unreadable;
    const XmlUtility::ReadOptions options = LoadChecks(&damaged);
    const XmlUtility::ReadResult result = SerializationExtensions::DeserializeFromBase64(text, record, {}, options);
    for (const XmlUtility::DamagedField& field : damaged)
        DevLog::LogError(nullptr, "[Save] {0}: '{1}' could not be read and takes its default: {2}", key,
                         field.path.empty() ? "the whole value" : field.path, field.reason);
    // The caller starts afresh, or from what could be read, and its next save replaces this text.
    if (result != XmlUtility::ReadResult::Complete) Engine::Current().GetPreferences().SetAside(key, text);
    return result;
}

bool ISaveController::ReadRecord(std::string_view key, engine::Value record) const {
    std::vector<XmlUtility::DamagedField> damaged;
    const XmlUtility::ReadResult result = ReadRecord(key, record, damaged);
    // The text is kept aside, so the store can hold the mended record at once: what did read is not lost to a
    // record that is written only once it changes, and the damage is reported once.
    if (result == XmlUtility::ReadResult::Partial) const_cast<ISaveController*>(this)->WriteRecord(key, record);
    return result != XmlUtility::ReadResult::Unreadable;
}

void ISaveController::WriteRecord(std::string_view key, engine::Value record) {
    const std::string text = SerializationExtensions::SerializeToBase64(record, kPlainRecord);
    if (!text.empty()) SetString(key, text);
}

}  // namespace game
