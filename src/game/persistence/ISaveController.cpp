#include "game/persistence/ISaveController.h"

#include "engine/storage/Preferences.h"
#include "game/persistence/format/SerializationExtensions.h"

namespace game {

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

bool ISaveController::ReadRecord(std::string_view key, engine::Value record) const {
    const std::string text = GetString(key);
    if (text.empty()) return false;
    const XmlUtility::ReadResult result = SerializationExtensions::DeserializeFromBase64(text, record);
    // The caller starts afresh, or from what could be read, and its next save replaces this text.
    if (result != XmlUtility::ReadResult::Complete) Engine::Current().GetPreferences().SetAside(key, text);
    return result != XmlUtility::ReadResult::Unreadable;
}

void ISaveController::WriteRecord(std::string_view key, engine::Value record) {
    const std::string text = SerializationExtensions::SerializeToBase64(record);
    if (!text.empty()) SetString(key, text);
}

}  // namespace game
