#pragma once

#include <string_view>

// The game's decoder on bytes that may be anything. Whatever it accepts must survive being written and read again;
// if not, these throw.
namespace soak {

// As a whole save file, down to its records.
void DecodeFile(std::string_view bytes);
// As the store's dictionary, under its gzip layer or without one.
void DecodeStore(std::string_view bytes);
// As each kind of record.
void DecodeRecord(std::string_view xml);

}  // namespace soak
