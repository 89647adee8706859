#include "game/persistence/SaveInspection.h"

#include "engine/storage/Preferences.h"
#include "game/base/persistence/format/Base64.h"
#include "game/persistence/CustomSaveHandler.h"

namespace game {

namespace {

// A stored record as its XML; any other text as it is.
std::string Decoded(const std::string& text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::optional<std::string> bytes = Base64::Decode(text);
    return bytes && bytes->starts_with(kByteOrderMark) ? bytes->substr(kByteOrderMark.size()) : text;
}

}  // namespace

std::optional<std::string> DescribeSaveEntry(std::string_view key) {
    const Preferences& preferences = Engine::Current().GetPreferences();
    const auto settings = Content::LoadAsset<SaveSettings>("settings/save");
    CustomSaveHandler::Entries entries;
    SerializationExtensions::DeserializeFromBase64(preferences.GetString(settings->SaveStats), ValueOf(entries),
                                                   settings->GetLayers());
    if (const std::string* text = entries.Find(key)) return Decoded(*text);

    const auto found = preferences.All().find(key);
    if (found == preferences.All().end()) return std::nullopt;
    return Decoded(std::visit([](const auto& value) { return Format("{0}", value); }, found->second));
}

}  // namespace game
