#include "game/persistence/SaveLoading.h"

#include "game/base/utility/AppVersion.h"
#include "game/persistence/CustomSaveHandler.h"

namespace game {

namespace {

constexpr std::string_view SAVE_LatestAppVersion = "LatestAppVersion";

auto Ordered(const AppVersion& version) {
    return std::tuple(version.Major, version.Minor, version.Patch, version.Build);
}

}  // namespace

Preferences::Check SaveLoading::SaveTextCheck(const SaveSettings& settings) {
    return [key = settings.SaveStats, layers = settings.GetLayers()](const Preferences::Values& values) {
        const auto found = values.find(key);
        if (found == values.end()) return Preferences::Verdict::Blank();
        const std::string* text = std::get_if<std::string>(&found->second);
        if (text == nullptr || text->empty()) return Preferences::Verdict::Damaged("undecodable");
        // The store reports what it cannot read itself, if this generation is the one it gets.
        const Log::Capture silence([](Log::Level, std::string_view) {});
        CustomSaveHandler::Entries entries;
        const XmlUtility::ReadResult result =
            SerializationExtensions::DeserializeFromBase64(*text, ValueOf(entries), layers);
        return result == XmlUtility::ReadResult::Complete ? Preferences::Verdict::Sound()
                                                          : Preferences::Verdict::Damaged("undecodable");
    };
}

void SaveLoading::KeepNewerSave(Preferences& preferences, std::string_view runningVersion) {
    const std::string saved = preferences.GetString(SAVE_LatestAppVersion);
    if (saved.empty()) return;
    if (Ordered(AppVersion::FromVersionString(saved)) <= Ordered(AppVersion::FromVersionString(runningVersion))) return;
    Log::Info(Format("The save was written by version {0}, which is newer than this one, {1}", saved, runningVersion));
    // The name is made of the numbers alone: the saved text could lead anywhere as part of a path. A file that
    // cannot be copied is moved aside by the next write instead, and nothing is written until it is.
    const AppVersion newer = AppVersion::FromVersionString(saved);
    preferences.KeepLoadedFileAs(Format("version-{0}.{1}.{2}", newer.Major, newer.Minor, newer.Patch));
}

void SaveLoading::Prepare(Preferences& preferences, std::string_view runningVersion) {
    preferences.AddCheck(SaveTextCheck(*Content::LoadAsset<SaveSettings>("settings/save")));
    KeepNewerSave(preferences, runningVersion);
}

}  // namespace game
