#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PreferencesXml.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCurrentFile = "preferences.xml";
constexpr std::string_view kPreviousFile = "preferences.previous.xml";

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

fs::path AsidePath(const fs::path& file, int number) {
    return fmt::format("{}.unreadable-{}", file.string(), number);
}

fs::path MoveAside(const fs::path& file) {
    int number = 1;
    while (Exists(AsidePath(file, number))) ++number;
    fs::path aside = AsidePath(file, number);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) throw StorageError("set aside", file, error.value());
    return aside;
}

}  // namespace

Preferences::Preferences(fs::path folder, Durability durability) : folder(std::move(folder)), durability(durability) {
    Load();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values, key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values, key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
        changed = true;
    } else if (entry->second != value) {
        entry->second = std::move(value);
        changed = true;
    }
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    values.erase(entry);
    changed = true;
}

void Preferences::DeleteAll() {
    changed = changed || !values.empty();
    values.clear();
}

bool Preferences::WriteIfRequested() {
    return !writeRequested || WriteIfChanged();
}

bool Preferences::WriteIfChanged() {
    writeRequested = false;
    if (!changed) return true;
    try {
        MoveUnreadableFilesAside();
        WriteFileAtomically(folder / kCurrentFile, PreferencesToXml(values), durability, folder / kPreviousFile);
    } catch (const StorageError& error) {
        Log::Error(fmt::format("Preferences were not saved: {}", error.what()));
        return false;
    }
    changed = false;
    return true;
}

bool Preferences::SetAside(std::string_view name, std::string_view text) const {
    const fs::path base = folder / fs::path(name).filename();
    int number = 1;
    for (; Exists(AsidePath(base, number)); ++number) {
        if (ReadFile(AsidePath(base, number)) == text) return true;
    }
    try {
        WriteFileAtomically(AsidePath(base, number), text, durability);
    } catch (const StorageError& error) {
        Log::Error(fmt::format("{} was not set aside: {}", name, error.what()));
        return false;
    }
    Log::Info(fmt::format("{} was set aside as {}", name, AsidePath(base, number).string()));
    return true;
}

void Preferences::Load() {
    if (LoadFrom(folder / kCurrentFile)) return;
    if (LoadFrom(folder / kPreviousFile)) {
        Log::Error(fmt::format("Preferences were restored from {}", (folder / kPreviousFile).string()));
        changed = true;
        Flush();
    }
    try {
        MoveUnreadableFilesAside();
    } catch (const StorageError& error) {
        Log::Error(fmt::format("Preferences: {}", error.what()));
    }
}

bool Preferences::LoadFrom(const fs::path& file) {
    if (!Exists(file)) return false;
    auto loaded = PreferencesFromXml(ReadFile(file).value_or(""));
    if (!loaded) {
        Log::Error(fmt::format("Preferences cannot be read from {}", file.string()));
        unreadableFiles.push_back(file);
        return false;
    }
    values = std::move(*loaded);
    return true;
}

void Preferences::MoveUnreadableFilesAside() {
    for (; !unreadableFiles.empty(); unreadableFiles.pop_back()) {
        if (!Exists(unreadableFiles.back())) continue;
        const fs::path aside = MoveAside(unreadableFiles.back());
        Log::Info(fmt::format("The unreadable file was set aside as {}", aside.string()));
    }
}

}  // namespace engine
