/*
 * Serves settings from an in-memory map that is filled from a YAML file. Load runs once in the
 * constructor and again for each delivered fetch; it replaces the map only when the whole file
 * parses, and only a successful fetch notifies the listeners. The typed getters parse the stored
 * text on every call, so a value of the wrong type shows up as the caller's fallback and not as a
 * load error.
 */
#include "platform/local/LocalRemoteSettings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/Files.h"
#include "engine/text/NumberText.h"

namespace platform {
namespace {

auto ParseSettings(const std::string& text) {
    const YAML::Node root = YAML::Load(text);
    // An empty file has a null root and passes: it yields no values, so loading it clears the
    // earlier ones.
    if (!root.IsMap() && !root.IsNull()) throw YAML::Exception(root.Mark(), "expected lines of \"key: value\"");

    std::map<std::string, std::string, std::less<>> values;
    for (const auto& entry : root) {
        // A key with nothing after its colon is null, not a scalar, so it rejects the file just as
        // a nested list does.
        if (!entry.second.IsScalar()) throw YAML::Exception(entry.first.Mark(), "expected a single value");
        values[entry.first.Scalar()] = entry.second.Scalar();
    }
    return values;
}

}  // namespace

LocalRemoteSettings::LocalRemoteSettings(const std::filesystem::path& dataFolder, CallbackQueue& queue, ServiceLog& log)
    : file(dataFolder / "remote-settings.yaml"), queue(queue), log(log) {
    Load();
}

int LocalRemoteSettings::GetInt(std::string_view key, int fallback) const {
    return engine::ParseInt(GetString(key, "")).value_or(fallback);
}

float LocalRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const auto value = engine::ParseFloat(GetString(key, ""));
    // Text that parses to infinity or NaN is treated like text that does not parse.
    return value && std::isfinite(*value) ? *value : fallback;
}

bool LocalRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const std::string text = GetString(key, "");
    // Only the exact words count: "yes" or "True" gives back the fallback, whichever it is.
    return text == "true" || (fallback && text != "false");
}

std::string LocalRemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : std::string(fallback);
}

void LocalRemoteSettings::ForceUpdate() {
    queue.Post([this] {
        if (!Load()) return;
        log.Write(fmt::format("remote-settings fetched {} values", values.size()));
        updated.Invoke();
    });
}

void LocalRemoteSettings::Subscribe(engine::Action<> listener) {
    updated.AddLazyListener(std::move(listener));
    // A file answers within a frame, so a fetch made at start-up would be over before the game listens.
    if (!std::exchange(firstFetchMade, true)) ForceUpdate();
}

bool LocalRemoteSettings::SetAsideIfTooBig() const {
    // A missing file sets the error and returns false here, which leaves Load to find that there
    // is nothing to read.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size <= kLargestFile) return false;
    int number = 1;
    // The name is rebuilt from number at each call, so the loop below moves on to .too-big-2 when
    // .too-big-1 is taken. Looking at the link itself makes a dangling one count as taken.
    const auto aside = [&] { return std::filesystem::path(fmt::format("{}.too-big-{}", file.string(), number)); };
    while (std::filesystem::exists(std::filesystem::symlink_status(aside(), error))) ++number;
    std::filesystem::rename(file, aside(), error);
    engine::Log::Error(
        error ? fmt::format("{} is too big ({} bytes) and is not read; it could not be set aside: {}", file.string(),
                            size, error.message())
              : fmt::format("{} is too big ({} bytes) and was set aside as {}", file.string(), size, aside().string()));
    // True even when the rename failed, so that Load still does not read the file.
    return true;
}

bool LocalRemoteSettings::Load() {
    if (SetAsideIfTooBig()) return false;
    const auto text = engine::ReadFile(file);
    if (!text) return false;
    try {
        values = ParseSettings(*text);
    } catch (const YAML::Exception& error) {
        engine::Log::Error(fmt::format("{}:{}: {}", file.string(), std::max(error.mark.line, 0) + 1, error.msg));
        return false;
    }
    return true;
}

}  // namespace platform
