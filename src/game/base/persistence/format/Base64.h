#pragma once

#include "game/Prelude.h"

// Bytes as text in the standard alphabet, with padding and without line breaks.
namespace game::Base64 {

std::string Encode(std::string_view bytes);
// White space is skipped. Nothing for a text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace game::Base64
