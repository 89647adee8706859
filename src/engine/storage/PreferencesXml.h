#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"

// The file form of the preferences: <preferences> holding <int>, <float> and <string> elements, each with a key.
// An entry with bytes that XML cannot carry is marked escaped="true", and has them as %XX in key and text.
namespace engine {

std::string PreferencesToXml(const Preferences::Values& values);

// All or nothing: a document with any fault gives no values.
std::optional<Preferences::Values> PreferencesFromXml(std::string_view xml);

}  // namespace engine
