#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Type.h"

// The game's decoder on bytes that may be anything. Whatever it accepts must survive being written and read again;
// if not, these throw.
namespace soak {

// As a whole save file, down to its records.
void DecodeFile(std::string_view bytes);
// As the store's dictionary, under its gzip layer or without one.
void DecodeStore(std::string_view bytes);
// As each kind of record.
void DecodeRecord(std::string_view xml);

// The record as the game reads it and then writes it again, for the kind whose element it is; nothing when the
// game throws it away whole, or when no kind of record has that element.
std::optional<std::string> Reread(std::string_view xml);
// Whether a kind of record reads the text with nothing left out.
bool ReadsWhole(std::string_view xml);
// The first kind of record whose element the text begins with; null for none.
const engine::Type* KindOfRecord(std::string_view xml);

}  // namespace soak
