/*
 * Unpacks a save from a preferences file into its entries, and packs it up again. The entries sit
 * as one base64 text among the other preferences, which are kept as read. Both directions take the
 * key and the layers from the same settings.
 */
#include "soak/SaveFile.h"

#include "engine/storage/PreferencesXml.h"
#include "game/base/persistence/format/Base64.h"
#include "playtest/Simulation.h"

namespace soak {

using namespace game;

SaveFile::SaveFile(const std::filesystem::path& folder, const std::filesystem::path& name)
    : preferences(PreferencesFromXml(ReadFile(folder / name).value()).value()) {
    const SaveSettings& settings = GetSaveSettings();
    const auto& packed = std::get<std::string>(preferences.at(settings.SaveStats));
    if (SerializationExtensions::DeserializeFromBase64(packed, ValueOf(entries), settings.GetLayers()) !=
        XmlUtility::ReadResult::Complete)
        throw playtest::Failure("the save is not whole");
}

std::string SaveFile::Pack() const {
    const SaveSettings& settings = GetSaveSettings();
    Preferences::Values values = preferences;
    values[settings.SaveStats] = SerializationExtensions::SerializeToBase64(ValueOf(entries), settings.GetLayers());
    return PreferencesToXml(values);
}

const SaveSettings& GetSaveSettings() {
    static const SaveSettings settings = [] {
        playtest::Simulation simulation;
        simulation.Open();
        // Returned as a copy, because the simulation that opened the content ends with this block.
        return *Content::LoadAsset<SaveSettings>("settings/save");
    }();
    return settings;
}

std::optional<std::string> RecordXml(const std::string& entry) {
    std::optional<std::string> bytes = Base64::Decode(entry);
    // A record's bytes open with the UTF-8 byte order mark; text that decodes to anything else is
    // no record.
    return bytes && bytes->starts_with("\xEF\xBB\xBF") ? bytes : std::nullopt;
}

}  // namespace soak
