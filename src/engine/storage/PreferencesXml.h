#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Preferences.h"

// The file form of the preferences: <preferences> holding <int>, <float> and <string> elements, each with a key.
// An entry with bytes that XML cannot carry is marked escaped="true", and has them as %XX in key and text.
namespace engine {

std::string PreferencesToXml(const Preferences::Values& values);

// A document with a fault in its form gives no values. An entry whose value cannot be read as its type is left out,
// and its key added to `unreadable` when that is given.
std::optional<Preferences::Values> PreferencesFromXml(std::string_view xml,
                                                      std::vector<std::string>* unreadable = nullptr);

}  // namespace engine
